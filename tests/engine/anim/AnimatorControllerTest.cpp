/*
 * Checks how a controller's JSON becomes clips, states and transitions, what a bad one reports,
 * and how a curve is read between its keys. Two tests load fixture files through the asset
 * catalog, and two parse text written in place with the same engine's assets. The curve test
 * stands apart and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/anim/AnimTestScene.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {
namespace {

using AnimatorControllerTest = AnimTestScene;

// Comparing names instead of sprite pointers makes a failed check print readable text. Each frame
// must be non-null.
std::vector<std::string> Names(const AnimationClip& clip) {
  std::vector<std::string> out;
  for (const Sprite* s : clip.frames) out.push_back(s->name);
  return out;
}

TEST_F(AnimatorControllerTest, ParsesTheFullExample) {
  const AnimatorController* c = engine.assets().GetAnimator("player");
  // ASSERT leaves the test at once, which is needed here because the lines below read through c.
  // Several size checks use it for the same reason, ahead of the indexing they cover.
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name, "player");
  ASSERT_EQ(c->params.size(), 5u);
  EXPECT_EQ(c->params[2].kind, AnimParamKind::Trigger);
  EXPECT_EQ(c->params[4].kind, AnimParamKind::Int);

  ASSERT_EQ(c->clips.size(), 4u);
  const AnimationClip& idle = c->clips[0];
  const AnimationClip& walk = c->clips[1];
  const AnimationClip& hit = c->clips[2];
  const AnimationClip& fade = c->clips[3];
  EXPECT_EQ(Names(idle), (std::vector<std::string>{"player_idle_0", "player_idle_1"}));
  EXPECT_FLOAT_EQ(idle.length, 0.25f);  // 2 frames at 8 fps
  EXPECT_EQ(Names(walk).size(), 6u);
  EXPECT_EQ(Names(walk).back(), "player_walk_5");
  EXPECT_FALSE(hit.loop);
  EXPECT_FLOAT_EQ(hit.length, 0.25f);
  // Events come sorted by time, with their argument.
  ASSERT_EQ(hit.events.size(), 2u);
  EXPECT_EQ(hit.events[0].function, "Sound");
  EXPECT_EQ(std::get<int>(hit.events[0].arg), 2);
  // An event without an argument holds monostate, which keeps "no argument" apart from the number
  // 0 or an empty string.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(hit.events[1].arg));
  EXPECT_TRUE(fade.frames.empty());
  // This clip has no frames, so its length cannot come from a frame count.
  EXPECT_FLOAT_EQ(fade.length, 1.5f);
  ASSERT_EQ(fade.curves.size(), 1u);
  EXPECT_EQ(std::get<std::string>(fade.events[0].arg), "x");

  EXPECT_EQ(c->states[static_cast<size_t>(c->defaultState)].name, "Idle");
  EXPECT_FLOAT_EQ(c->states[1].speed, 1.2f);
  ASSERT_EQ(c->transitions.size(), 4u);
  // -1 is no index into states, so code that follows a transition must test for it before looking
  // up its source.
  EXPECT_EQ(c->transitions[2].from, -1);
  EXPECT_EQ(c->transitions[1].conditions[0].mode, AnimCondition::Mode::IfNot);
  EXPECT_TRUE(c->transitions[3].hasExitTime);
}

TEST_F(AnimatorControllerTest, LengthGrowsToTheLastCurveKeyOrEventAndRangesKeepWidth) {
  // Created before the parse so that it is there when the missing sprite is logged.
  LogCapture log;
  const AnimatorController* c = Controller(R"({
    "clips": {
      "short": {"frames": ["player_idle_0"], "fps": 10,
                "curves": [{"property": "rotation", "keys": [[0, 0], [0.4, 90]]}],
                "events": [{"time": 0.7, "function": "Mark", "string": "end"}]},
      "tiles": {"frames": "tile_08..10"},
      "back": {"frames": ["player_walk_2..0", "nessuno"]}
    },
    "states": {"A": {"clip": "short"}}
  })");
  ASSERT_TRUE(c);
  // One frame at 10 fps lasts 0.1 seconds, the last curve key is at 0.4 and the event at 0.7, so
  // the largest, 0.7, is the length. A shorter clip would end before its event.
  EXPECT_FLOAT_EQ(c->clips[0].length, 0.7f);
  // The range keeps the digits of its first number, giving "tile_08" and not "tile_8". A range
  // whose first number is the larger counts down, as "player_walk_2..0" does below.
  EXPECT_EQ(Names(c->clips[1]), (std::vector<std::string>{"tile_08", "tile_09", "tile_10"}));
  // A missing sprite is a placeholder, logged, not an error.
  EXPECT_EQ(Names(c->clips[2]), (std::vector<std::string>{"player_walk_2", "player_walk_1",
                                                          "player_walk_0", "missing"}));
  EXPECT_TRUE(c->clips[2].frames.back()->placeholder);
  EXPECT_TRUE(log.Contains("nessuno"));
  // The text has no "default" key, and the controller's one state is taken.
  EXPECT_EQ(c->defaultState, 0);
}

TEST_F(AnimatorControllerTest, ErrorsNameTheFileAndTheEntry) {
  // The JSON comes from each case, and this path is only the name expected at the front of the
  // error.
  const std::string file = "assets/anims/player.json";
  struct Case {
    const char* json;
    const char* message;  // what follows "<file>: "
  };
  // Each case is written to fail for the reason in its message, so a change to the parser's
  // wording must be made here too. Transitions, conditions, events and curves are counted from 1
  // in the messages, so the first entry of an array is "transition 1".
  const Case cases[] = {
      {R"({"clips": {"walk": {"frames": ["player_walk_0"]}}, "states": {"Walk": {"clip": "walkk"}}})",
       R"(state "Walk": unknown clip "walkk")"},
      {R"({"states": {"A": {}}, "transition": []})", R"(unknown key "transition")"},
      {R"({"clips": {"idle": {"lop": true}}, "states": {"A": {}}})",
       R"(clip "idle": unknown key "lop")"},
      {R"({"states": {"A": {"clip": "x", "sped": 2}}})", R"(state "A": unknown key "sped")"},
      {R"({"parameters": {"speed": "flaot"}, "states": {"A": {}}})",
       R"(parameter "speed": unknown type "flaot")"},
      {R"({"states": {"A": {}}, "default": "B"})", R"(default: unknown state "B")"},
      {R"({"states": {"Any": {}}})", R"(state "Any": )"},
      {R"({"states": {}})", "states: a controller needs at least one state"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "Wlak", "exitTime": 1}]})",
       R"(transition 1 (A -> Wlak): unknown state "Wlak")"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "exitTime": 1, "hasExit": true}]})",
       R"(transition 1 (A -> A): unknown key "hasExit")"},
      {R"({"states": {"A": {}}, "transitions": [{"from": "Any", "to": "A"}]})",
       R"(transition 1 (Any -> A): needs conditions)"},
      {R"({"parameters": {"movement": "bool"}, "states": {"A": {}},
          "transitions": [{"from": "A", "to": "A", "when": [["movment", "true"]]}]})",
       R"(transition 1 (A -> A): condition 1: unknown parameter "movment")"},
      {R"({"parameters": {"movement": "bool"}, "states": {"A": {}},
          "transitions": [{"from": "A", "to": "A", "when": [["movement"]]}]})",
       R"(condition 1: "movement" is a bool)"},
      {R"({"parameters": {"colpito": "trigger"}, "states": {"A": {}},
          "transitions": [{"from": "A", "to": "A", "when": [["colpito", "true"]]}]})",
       R"(condition 1: "colpito" is a trigger)"},
      {R"({"parameters": {"speed": "float"}, "states": {"A": {}},
          "transitions": [{"from": "A", "to": "A", "when": [["speed", ">=", 1]]}]})",
       R"(condition 1: "speed" is a number)"},
      {R"({"clips": {"hit": {"events": [{"time": 0.1, "function": "Sound", "int": 2, "string": "x"}]}},
          "states": {"A": {}}})",
       R"(clip "hit": event 1: takes at most one of)"},
      {R"({"clips": {"hit": {"events": [{"time": 0.1, "function": "Sound", "int": 2.5}]}},
          "states": {"A": {}}})",
       R"(clip "hit": event 1: int must be a whole number)"},
      {R"({"clips": {"fade": {"curves": [{"property": "colour.a", "keys": [[0, 1]]}]}},
          "states": {"A": {}}})",
       R"(clip "fade": curve 1: unknown property "colour.a")"},
      {R"({"clips": {"fade": {"curves": [{"property": "color.a", "keys": [[1, 1], [0, 0]]}]}},
          "states": {"A": {}}})",
       R"(clip "fade": curve 1: keys must be in time order)"},
      {R"({"clips": {"walk": {"frames": "walk_a..5"}}, "states": {"A": {}}})",
       R"(clip "walk": frames "walk_a..5": expected a range)"},
      {R"({"clips": {"walk": {"frames": ["a"], "fps": 0}}, "states": {"A": {}}})",
       R"(clip "walk": fps must be more than 0)"},
      {R"([1, 2])", "a controller must be a JSON object"},
  };
  for (const Case& k : cases) {
    std::string error;
    auto c = AnimatorController::Parse(Json::parse(k.json), file, engine.assets(), error);
    // EXPECT lets the loop go on after a failure, and the printed JSON tells which case it was.
    EXPECT_FALSE(c) << k.json;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the error begins with the path.
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    // The text may stand anywhere in the error, since some cases give only its later part, such as
    // "condition 1" without the transition before it.
    EXPECT_NE(error.find(k.message), std::string::npos) << "got: " << error;
  }
}

TEST_F(AnimatorControllerTest, BrokenFileIsLoggedByTheCatalog) {
  LogCapture log;
  // The caller gets only null for a file that does not parse, and the reason is found in the log.
  EXPECT_EQ(engine.assets().GetAnimator("broken"), nullptr);
  EXPECT_TRUE(log.Contains(R"(broken.json: state "Walk": unknown clip "walkk")"));
}

TEST(AnimationCurveTest, LinearBetweenKeysAndClampedOutside) {
  AnimationCurve c;
  c.keys = {{0.5f, 0}, {1, 1}, {1, 3}, {2, 1}};  // two keys at 1: a step up to 3
  const std::pair<float, float> cases[] = {{0, 0},    {0.5f, 0}, {0.75f, 0.5f}, {1, 3},
                                           {1.5f, 2}, {2, 1},    {9, 1}};
  // At 0.75, halfway from 0 to 1, the value is 0.5, and at 1.5, halfway from 3 down to 1, it is 2.
  // At exactly 1 the later of the two keys wins, giving 3. Time 0 takes the first key's value and
  // time 9 the last one's.
  for (auto [t, v] : cases) EXPECT_FLOAT_EQ(c.Evaluate(t), v) << "t=" << t;
  // A curve without keys has nothing to clamp to and must give 0.
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

}  // namespace
}  // namespace hb::test
