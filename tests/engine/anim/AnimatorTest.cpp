/*
 * Steps an Animator through small state machines and checks its states, sprite frames, clip events
 * and curves after exact numbers of ticks. A test gets its Animator from Animated, with the player
 * controller or one that Controller builds from JSON, sets parameters or calls Play, runs Step,
 * then reads the Animator and what its probe recorded. One Step is a tick of 1/60 s, so tick
 * counts follow from clip lengths. The tick that enters a state already advances its clip. The
 * probe's lists grow over a whole test, so later expectations repeat the earlier entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTestScene.hpp"
#include "engine/time/Clock.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {
namespace {

using Calls = std::vector<std::string>;

class AnimatorTest : public AnimTestScene {
 protected:
  const AnimatorController* player = engine.assets().GetAnimator("player");
};

TEST_F(AnimatorTest, BoolTriggerAndExitTimeTransitions) {
  LogCapture log;  // Hit's "AttivaPlayer" event has no receiver here
  ASSERT_TRUE(player);
  Animator* a = Animated(player);
  Step();
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_EQ(Frame(a), "player_idle_0");

  a->SetBool("movement", true);
  Step();
  EXPECT_TRUE(a->IsInState("Walk"));
  EXPECT_EQ(Frame(a), "player_walk_0");
  a->SetBool("movement", false);
  Step();
  EXPECT_TRUE(a->IsInState("Idle"));

  // The trigger takes Any -> Hit once; Hit (3 frames at 12 fps) leaves at its exit time.
  a->SetTrigger("colpito");
  Step();
  EXPECT_TRUE(a->IsInState("Hit"));
  // Hit lasts 3 / 12 = 0.25 s, or 15 ticks. The entering tick was the first, so 14 more end at
  // normalized time 1 with the last sprite still shown; the exit is taken on the tick after.
  Step(14);
  EXPECT_TRUE(a->IsInState("Hit"));
  EXPECT_EQ(Frame(a), "player_hit_2");
  EXPECT_NEAR(a->NormalizedTime(), 1.0f, 1e-3f);
  Step();
  EXPECT_TRUE(a->IsInState("Idle"));
  Step(30);
  EXPECT_TRUE(a->IsInState("Idle")) << "the trigger was consumed by the first transition";
  // Hit's events reached the test component, with the int argument.
  EXPECT_EQ(Probe(a).sounds, (std::vector<int>{2}));
}

TEST_F(AnimatorTest, AnyTransitionEntersItsOwnStateOnlyWhenAllowed) {
  // The %s is not JSON: each pass of the loop swaps it for true or false before the text is
  // parsed.
  const char* text = R"({
    "parameters": {"colpito": "trigger"},
    "clips": {"hit": {"length": 1, "loop": false,
                      "events": [{"time": 0, "function": "Mark", "string": "hit"}]}},
    "states": {"Idle": {}, "Hit": {"clip": "hit"}},
    "transitions": [{"from": "Any", "to": "Hit", "when": [["colpito"]], "canTransitionToSelf": %s},
                    {"from": "Hit", "to": "Idle", "exitTime": 1}]
  })";
  for (bool self : {false, true}) {
    SCOPED_TRACE(self ? "canTransitionToSelf" : "no self transition");
    std::string json = text;
    json.replace(json.find("%s"), 2, self ? "true" : "false");
    Animator* a = Animated(Controller(json));
    a->SetTrigger("colpito");
    // Enters Hit and plays 30 of its 60 ticks, so that a restart and plain playing on give clearly
    // different normalized times below: 1/60 against 31/60.
    Step(30);
    ASSERT_TRUE(a->IsInState("Hit"));
    a->SetTrigger("colpito");
    Step();
    if (self) {
      EXPECT_LT(a->NormalizedTime(), 0.1f) << "restarted";
      EXPECT_EQ(Probe(a).calls, (Calls{"hit", "hit"}));
    } else {
      EXPECT_GT(a->NormalizedTime(), 0.5f) << "kept playing";
      EXPECT_EQ(Probe(a).calls, (Calls{"hit"}));
      // The unused trigger waits: back in Idle it fires Any -> Hit again.
      Step(30);
      // Hit has now run its 60 ticks and left on the one after. The waiting trigger does not carry
      // the Animator on in that same tick; it takes the next Step.
      EXPECT_TRUE(a->IsInState("Idle"));
      Step();
      EXPECT_TRUE(a->IsInState("Hit"));
    }
  }
}

TEST_F(AnimatorTest, NumberConditionsMustAllHold) {
  Animator* a = Animated(Controller(R"({
    "parameters": {"speed": "float", "n": {"type": "int", "default": 1}},
    "states": {"A": {}, "B": {}},
    "transitions": [{"from": "A", "to": "B", "when": [["speed", ">", 0.5], ["n", "==", 3]]},
                    {"from": "B", "to": "A", "when": [["n", "!=", 3]]}]
  })"));
  EXPECT_EQ(a->GetInteger("n"), 1);
  a->SetFloat("speed", 0.7f);
  Step();
  EXPECT_TRUE(a->IsInState("A"));
  a->SetInteger("n", 3);
  Step();
  EXPECT_TRUE(a->IsInState("B"));
  a->SetInteger("n", 4);
  Step();
  EXPECT_TRUE(a->IsInState("A"));
}

// Two clips of 0.5 s with events on their edges: "loop" has one at time 0, which must come round
// on every wrap, and "once" has one exactly at its end. Loop is listed first, so an Animator
// starts there unless Play picks another state.
const char* kEventClips = R"({
  "clips": {
    "loop": {"length": 0.5, "events": [{"time": 0, "function": "Mark", "string": "a"},
                                       {"time": 0.25, "function": "Mark", "string": "b"}]},
    "once": {"length": 0.5, "loop": false,
             "events": [{"time": 0, "function": "Mark", "string": "s"},
                        {"time": 0.5, "function": "Mark", "string": "e"}]}
  },
  "states": {"Loop": {"clip": "loop"}, "Once": {"clip": "once"}}
})";

TEST_F(AnimatorTest, LoopEventsFireOncePerPassAcrossWrapsAndLongTicks) {
  Animator* a = Animated(Controller(kEventClips));
  Step(70);  // 1.17 s: two whole loops and the start of a third
  EXPECT_EQ(Probe(a).calls, (Calls{"a", "b", "a", "b", "a"}));

  Animator* fast = Animated(Controller(kEventClips), "Fast");
  fast->speed = 100;  // 1.67 s of clip a tick
  Step();
  EXPECT_EQ(Probe(fast).calls, (Calls{"a", "b", "a", "b", "a", "b", "a"}));
  // The second tick runs from 1.67 to 3.33 s and passes seven more events, 1.75 to 3.25 s in
  // quarter-second steps. One skipped or repeated at the tick boundary would change the count of
  // 14.
  Step();
  EXPECT_EQ(Probe(fast).calls.size(), 14u);
  EXPECT_EQ(Probe(fast).calls.back(), "b");  // 3.25 s
}

TEST_F(AnimatorTest, AbsurdSpeedFiresTheLastThousandPassesOnly) {
  LogCapture log;
  Animator* a = Animated(Controller(R"({
    "clips": {"buzz": {"length": 0.001, "events": [{"time": 0, "function": "Mark", "string": "z"}]}},
    "states": {"Buzz": {"clip": "buzz"}}
  })"));
  a->speed = 1e6f;  // some 16 million passes in one tick
  Step();
  EXPECT_GE(Probe(a).calls.size(), 999u);
  EXPECT_LE(Probe(a).calls.size(), 1000u);
  EXPECT_TRUE(log.Contains("looped more than 1000 times"));
}

TEST_F(AnimatorTest, OneShotFiresItsEndOnceAndPlayRestartsAtTimeZero) {
  Animator* a = Animated(Controller(kEventClips));
  // Called before the first tick, so Loop never plays and its "a" is not recorded.
  a->Play("Once");
  // 1.5 s is three times the clip's length: the time runs on past 1, yet the end event at 0.5 s
  // fires only as it is passed.
  Step(90);
  EXPECT_EQ(Probe(a).calls, (Calls{"s", "e"}));
  EXPECT_GT(a->NormalizedTime(), 1.0f);
  a->Play("Once");
  Step();
  EXPECT_EQ(Probe(a).calls, (Calls{"s", "e", "s"}));
}

TEST_F(AnimatorTest, EventThatHidesTheObjectStopsItAndShowingRestartsIt) {
  Animator* a = Animated(Controller(R"({
    "clips": {"blink": {"length": 1, "loop": false, "events": [
      {"time": 0, "function": "Mark", "string": "start"},
      {"time": 0.09, "function": "Hide"},
      {"time": 0.095, "function": "Mark", "string": "next"},
      {"time": 0.5, "function": "Mark", "string": "late"}]}},
    "states": {"Blink": {"clip": "blink"}}
  })"));
  // Tick 6 covers 0.083 to 0.1 s and holds both Hide and "next". Hiding cuts off the events left
  // in that same tick, so "next" is missing from the list.
  Step(10);
  EXPECT_FALSE(a->gameObject().ActiveSelf());
  EXPECT_EQ(Probe(a).calls, (Calls{"start", "Hide"}));
  float held = a->NormalizedTime();
  Step(60);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), held);

  a->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(Probe(a).calls, (Calls{"start", "Hide", "start"})) << "starts again from the top";
  Step(10);
  EXPECT_EQ(Probe(a).calls, (Calls{"start", "Hide", "start", "Hide"}));
  EXPECT_FALSE(a->gameObject().ActiveSelf());
}

TEST_F(AnimatorTest, EventsThatSetParametersOrJumpToAState) {
  Animator* a = Animated(Controller(R"({
    "parameters": {"movement": "bool"},
    "clips": {
      "idle": {"length": 1, "events": [{"time": 0.04, "function": "StartWalking"}]},
      "walk": {"length": 1, "events": [{"time": 0, "function": "Mark", "string": "walk"},
                                       {"time": 0.3, "function": "PlayHit"},
                                       {"time": 0.3, "function": "Mark", "string": "too late"}]},
      "hit": {"length": 1, "loop": false, "events": [{"time": 0, "function": "Mark", "string": "hit"}]}
    },
    "states": {"Idle": {"clip": "idle"}, "Walk": {"clip": "walk"}, "Hit": {"clip": "hit"}},
    "transitions": [{"from": "Idle", "to": "Walk", "when": [["movement", "true"]]}]
  })"));
  // The event at 0.04 s falls in the third tick, which ends at 0.05 s. It sets the bool too late
  // for that tick's transitions, so the state changes one Step later.
  Step(3);
  EXPECT_TRUE(a->GetBool("movement"));
  EXPECT_TRUE(a->IsInState("Idle"));
  Step();
  EXPECT_TRUE(a->IsInState("Walk"));
  // PlayHit, 0.3 s into Walk, jumps to Hit while the tick is still handing out events. The second
  // event at 0.3 s belongs to the state just left and is dropped, while Hit's own event at time 0
  // still fires.
  Step(30);
  EXPECT_TRUE(a->IsInState("Hit"));
  EXPECT_EQ(Probe(a).calls, (Calls{"walk", "PlayHit", "hit"}));
}

TEST_F(AnimatorTest, EventsReachEveryComponentWithTheOperation) {
  LogCapture log;
  Animator* a = Animated(Controller(R"({
    "clips": {"c": {"length": 1, "events": [{"time": 0.1, "function": "Sound", "int": 7},
                                            {"time": 0.2, "function": "Nessuno"}]}},
    "states": {"S": {"clip": "c"}}
  })"));
  auto* second = a->gameObject().AddComponent<AnimProbe>();
  Step(180);  // three loops
  EXPECT_EQ(Probe(a).sounds, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(second->sounds, (std::vector<int>{7, 7, 7}));
  int lines = 0;
  for (const std::string& l : log.lines) lines += l.find("Nessuno") != std::string::npos;
  EXPECT_EQ(lines, 1) << "an operation nobody has is logged once";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesScaledAnimatorsOnly) {
  Animator* scaled = Animated(player, "Scaled");
  Animator* unscaled = Animated(player, "Unscaled");
  unscaled->updateMode = AnimatorUpdateMode::Unscaled;
  Step();
  engine.clock().SetTimeScale(0);
  // Set during the pause, the bool is kept and takes effect in the first tick after the time scale
  // returns to 1.
  scaled->SetBool("movement", true);
  Step(10);
  // Idle is 2 frames at 8 fps: 11 ticks are on its second frame.
  EXPECT_EQ(Frame(scaled), "player_idle_0");
  EXPECT_TRUE(scaled->IsInState("Idle")) << "no transitions while paused";
  // Only the tick before the pause counts: 1/60 s of a 0.25 s clip is about 0.067. The unscaled
  // Animator has run 11 ticks, about 0.73, which is past the half where its second sprite begins.
  EXPECT_NEAR(scaled->NormalizedTime(), (1.0f / 60) / 0.25f, 1e-4f);
  EXPECT_EQ(Frame(unscaled), "player_idle_1");
  EXPECT_NEAR(unscaled->NormalizedTime(), (11.0f / 60) / 0.25f, 1e-3f);

  engine.clock().SetTimeScale(1);
  Step();
  EXPECT_TRUE(scaled->IsInState("Walk"));
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsThenStartsAfresh) {
  Animator* a = Animated(Controller(kEventClips));
  Step(6);
  float held = a->NormalizedTime();
  a->SetEnabled(false);
  Step(30);
  EXPECT_FLOAT_EQ(a->NormalizedTime(), held) << "no ticks while disabled";
  EXPECT_EQ(Probe(a).calls, (Calls{"a"}));
  a->SetEnabled(true);
  Step();
  EXPECT_LT(a->NormalizedTime(), held) << "back to the start of the default state";
  EXPECT_EQ(Probe(a).calls, (Calls{"a", "a"})) << "the entry event fires again";
  // Off and on with no tick between still counts as a fresh start.
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(Probe(a).calls, (Calls{"a", "a", "a"})) << "and so does showing the object again";
}

TEST_F(AnimatorTest, CurvesDriveAlphaAndTheActiveFlagOfAChild) {
  Animator* a = Animated(Controller(R"({
    "clips": {"fade": {"loop": false, "curves": [
      {"property": "color.a", "keys": [[0, 0], [0.5, 1], [1.5, 0]]},
      {"path": "Shield", "property": "active", "keys": [[0, 1], [0.5, 0], [1, 1]]}]}},
    "states": {"Fade": {"clip": "fade"}}
  })"));
  GameObject* shield = scene->CreateObject("Shield", &a->gameObject());
  const Color& color = a->GetComponent<SpriteRenderer>()->color;
  struct Check {
    int frames;  // total so far
    float alpha;
    bool shieldShown;
  };
  // At 54 frames, 0.9 s, alpha is 0.4 s down its one-second fall: 0.6. The active flag is then
  // between its keys, 0 at 0.5 s and 1 at 1 s, and already counts as on. 120 frames lie past the
  // last keys, whose values hold.
  const Check checks[] = {{6, 0.2f, true}, {30, 1.0f, false}, {54, 0.6f, true}, {120, 0.0f, true}};
  int done = 0;
  for (const Check& c : checks) {
    Step(c.frames - done);
    done = c.frames;
    EXPECT_NEAR(color.a, c.alpha, 1e-3f) << "after " << c.frames << " frames";
    EXPECT_EQ(shield->ActiveSelf(), c.shieldShown) << "after " << c.frames << " frames";
  }
}

TEST_F(AnimatorTest, ControllerChangedAtRunTimeRebinds) {
  Animator* a = Animated(player);
  a->SetBool("movement", true);
  Step();
  EXPECT_TRUE(a->IsInState("Walk"));
  // Declares a movement bool as well, so a value carried over by name would show up as true below.
  a->controller = Controller(R"({"parameters": {"movement": "bool"},
                                 "states": {"Sleep": {}, "Idle": {}}})");
  EXPECT_EQ(a->CurrentStateName(), "Sleep");
  EXPECT_FALSE(a->GetBool("movement")) << "a new controller starts from its defaults";
  Step();
  EXPECT_TRUE(a->IsInState("Sleep"));
  a->Play("Idle");
  Step();
  EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
  LogCapture log;
  Animator* a = Animated(player);
  for (int i = 0; i < 3; ++i) {
    a->SetBool("nessuno", true);
    a->SetFloat("movement", 1);  // a bool, not a float
    a->Play("Volare");
  }
  Step();
  EXPECT_TRUE(a->IsInState("Idle"));
  EXPECT_FALSE(a->GetBool("movement"));
  // Nine bad calls but three different mistakes, so three lines; the Step may not add another.
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_TRUE(log.Contains("nessuno"));
  EXPECT_TRUE(log.Contains("Volare"));
}

}  // namespace
}  // namespace hb::test
