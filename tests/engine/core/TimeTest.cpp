/*
 * Checks delayed calls by name and coroutine sequences against the frame clock, including what
 * cancels them and how they follow the time scale. A Timed component records what ran in its
 * counters and lists, and the fixture places one of them in the scene. Tests schedule work on it,
 * advance whole frames with Step and compare the records. Sixty frames make one second, so a delay
 * of 0.1 s is due in the sixth frame.
 */
#include <string>
#include <vector>

#include "engine/data/ComponentInfo.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

/// Counts its named operations and runs scripted sequences.
class Timed : public Component {
 public:
  static void Describe(ComponentInfo<Timed>& info) {
    info.op("Tick", &Timed::Tick).op("Add", &Timed::Add).op("Again", &Timed::Again);
  }
  int ticks = 0;
  std::vector<int> added;
  std::vector<std::string> steps;
  void Tick() { ++ticks; }
  void Add(int n) { added.push_back(n); }
  void Again() {
    ++ticks;
    // Each run leaves exactly one new call pending, so three frames give three ticks.
    Invoke("Again", 0.0f);  // rescheduling itself must not spin within one frame
  }

  Sequence WaitThenMark(float seconds) {
    steps.push_back("begin");
    co_await Wait(seconds);
    steps.push_back("after");
  }
  // Hiding the object ends the sequence, but its code keeps running until the next co_await, so
  // the second entry is still made and the last one is not.
  Sequence HideSelfThenGoOn() {
    steps.push_back("hide");
    gameObject().SetActive(false);
    steps.push_back("still running");
    co_await Wait(0.1f);
    steps.push_back("never");
  }
  Sequence Nested() {
    steps.push_back("outer");
    co_await WaitThenMark(0.1f);
    steps.push_back("outer done");
  }
  Sequence Realtime() {
    co_await WaitRealtime(0.5f);
    steps.push_back("real");
  }
};

class TimeTest : public test::SceneFixture {
 protected:
  TimeTest() {
    ComponentRegistry::Global().Add<Timed>("Timed");
    t = scene->CreateObject("T")->AddComponent<Timed>();
    // One frame runs first, so the tests count from a component that has already started.
    Step();
  }
  Timed* t = nullptr;
};

TEST_F(TimeTest, InvokeRunsInDueOrderWithTiesInOrderMade) {
  // Made out of due order on purpose: 1 is due first, while 2 and 3 share 0.2 s and must keep the
  // order in which they were made.
  t->Invoke("Add", 0.2f, 2);
  t->Invoke("Add", 0.1f, 1);
  t->Invoke("Add", 0.2f, 3);
  EXPECT_TRUE(t->IsInvoking("Add"));
  Step(5);
  EXPECT_EQ(t->added, (std::vector<int>{}));
  Step(1);  // 0.1 s
  EXPECT_EQ(t->added, (std::vector<int>{1}));
  Step(6);
  EXPECT_EQ(t->added, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(t->IsInvoking("Add"));
}

TEST_F(TimeTest, CancelInvokeAndUnknownName) {
  test::LogCapture log;
  t->Invoke("Tick", 0.1f);
  t->Invoke("Tick", 0.2f);
  t->CancelInvoke("Tick");
  EXPECT_FALSE(t->IsInvoking("Tick"));
  t->Invoke("Tick", 0.3f);
  t->Invoke("Nope", 0.1f);
  t->Invoke("Nope", 0.1f);
  // Half a second is past all three delays, so a cancelled call that survived would raise the
  // count above 1.
  Step(30);
  EXPECT_EQ(t->ticks, 1) << "only the call made after the cancel";
  EXPECT_EQ(log.lines.size(), 1u) << "an unknown name logs once";
}

TEST_F(TimeTest, ManyPendingCallsOfOneNameAndRepeating) {
  for (int i = 0; i < 300; ++i) t->Invoke("Tick", 0.05f);
  t->InvokeRepeating("Add", 0.0f, 0.5f);
  Step(61);  // just over a second
  EXPECT_EQ(t->ticks, 300);
  EXPECT_EQ(t->added.size(), 3u);  // at 0, 0.5 and 1.0 s
  t->CancelInvoke();
  Step(60);
  EXPECT_EQ(t->added.size(), 3u);
}

TEST_F(TimeTest, SelfReschedulingCallRunsOncePerFrame) {
  t->Invoke("Again", 0.0f);
  Step(3);
  EXPECT_EQ(t->ticks, 3);
}

TEST_F(TimeTest, DelayedCallsDieWithTheirComponent) {
  t->Invoke("Tick", 0.1f);
  // From here on t must not be used, since the component goes when the frame ends; the scene is
  // asked instead.
  scene->Destroy(t);
  Step(20);  // nothing to call, no crash
  EXPECT_EQ(scene->FindObjectOfType<Timed>(), nullptr);
}

struct ScaleCase {
  float scale;
  // This is 60 / scale: at half speed a second of scaled time takes 120 frames.
  int framesTo1s;  // frames until a 1 s wait ends
};

class WaitScaleTest : public TimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WaitScaleTest, WaitAndInvokeFollowTheTimeScale) {
  engine.clock().SetTimeScale(GetParam().scale);
  t->StartSequence(t->WaitThenMark(1.0f));
  t->Invoke("Tick", 1.0f);
  EXPECT_EQ(t->steps, (std::vector<std::string>{"begin"})) << "runs at once up to its wait";
  // Stops one frame short of the due time, so the next Step pins the exact frame for both the wait
  // and the delayed call.
  Step(GetParam().framesTo1s - 1);
  EXPECT_EQ(t->steps.size(), 1u);
  EXPECT_EQ(t->ticks, 0);
  Step(1);
  EXPECT_EQ(t->steps.size(), 2u);
  EXPECT_EQ(t->ticks, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, WaitScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 60}, ScaleCase{0.5f, 120}));

TEST_F(TimeTest, TimeScaleZeroFreezesWaitsButNotRealtimeOrFrames) {
  engine.clock().SetTimeScale(0);
  t->StartSequence(t->WaitThenMark(0.0f));
  t->StartSequence(t->WaitThenMark(0.1f));
  t->StartSequence(t->Realtime());
  t->Invoke("Tick", 0.1f);
  Step(1);
  // A zero wait resumes in the next frame, never the same one, even when time stands still.
  EXPECT_EQ(t->steps, (std::vector<std::string>{"begin", "begin", "after"}));
  // With the frame before, just over a second of real time has passed, enough for the 0.5 s
  // realtime wait. No scaled time has passed, so the 0.1 s wait and the Tick stay pending.
  Step(60);
  EXPECT_EQ(t->steps, (std::vector<std::string>{"begin", "begin", "after", "real"}));
  EXPECT_EQ(t->ticks, 0);
}

TEST_F(TimeTest, ZeroWaitStartedNowDoesNotResumeThisFrame) {
  t->StartSequence(t->WaitThenMark(0.0f));
  scene->TimerStep();  // the resume phase of the same frame
  EXPECT_EQ(t->steps.size(), 1u);
  Step();
  EXPECT_EQ(t->steps.size(), 2u);
}

TEST_F(TimeTest, SequenceThatHidesItsOwnObjectRunsToItsNextWaitAndEnds) {
  t->StartSequence(t->HideSelfThenGoOn());
  EXPECT_EQ(t->steps, (std::vector<std::string>{"hide", "still running"}));
  EXPECT_EQ(scene->sequences().Count(), 0u);
  t->gameObject().SetActive(true);
  Step(30);
  EXPECT_EQ(t->steps.size(), 2u) << "not resumed when shown again";
}

TEST_F(TimeTest, HidingStopsSequencesButNotDelayedCalls) {
  t->StartSequence(t->WaitThenMark(0.1f));
  t->Invoke("Tick", 0.1f);
  t->gameObject().SetActive(false);
  Step(10);
  EXPECT_EQ(t->steps.size(), 1u);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(TimeTest, NestedSequenceRunsToItsEndFirst) {
  t->StartSequence(t->Nested());
  // The inner wait ends in the sixth frame, and the outer sequence goes on in that same frame.
  Step(6);
  EXPECT_EQ(t->steps, (std::vector<std::string>{"outer", "begin", "after", "outer done"}));
}

TEST_F(TimeTest, StopSequenceAndRemovalEndThem) {
  uint64_t id = t->StartSequence(t->WaitThenMark(0.1f));
  t->StopSequence(id);
  t->StartSequence(t->WaitThenMark(0.1f));
  // Removes the owner of the second sequence, the first having been stopped by its id. Only the
  // scene is asked afterwards, as t is gone by then.
  scene->Destroy(&t->gameObject());
  Step(10);
  EXPECT_EQ(scene->sequences().Count(), 0u);
}

}  // namespace
}  // namespace hb
