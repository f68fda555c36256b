/*
 * Sends path requests through Seekers and checks when, and in which order, the nav system answers
 * them. StartPath only queues a request; Step answers up to maxSearchesPerFrame of them and runs
 * their callbacks. Note(id) makes callbacks that append to the shared list of answers and keep the
 * latest path, so a test can compare the whole order at once.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/nav/NavTestScene.hpp"

namespace hb::test {
namespace {

class QueueTest : public NavTest {
 protected:
  Seeker* MakeSeeker(Vec2 pos = {}) { return Object("Seeker", pos)->AddComponent<Seeker>(); }
  /// A callback that writes down which request answered.
  std::function<void(const Path&)> Note(int id) {
    // The id is captured by value, since Note has returned long before the callback runs; the path
    // is copied so that tests can read it after the step.
    return [this, id](const Path& p) {
      answered.push_back(id);
      last = p;
    };
  }
  std::vector<int> answered;
  Path last;
};

TEST_F(QueueTest, TheAnswerComesInTheNavStepNeverInsideStartPath) {
  Wall(-5, 0, 5, 1);
  Seeker* s = MakeSeeker();
  EXPECT_TRUE(s->IsDone());
  s->StartPath({0, -3}, {0, 3}, Note(1));
  EXPECT_TRUE(answered.empty());
  EXPECT_FALSE(s->IsDone());
  int depth = 0, deepest = 0;
  Step();
  ASSERT_EQ(answered, (std::vector<int>{1}));
  EXPECT_TRUE(s->IsDone());
  EXPECT_FALSE(last.error);
  EXPECT_EQ(last.vectorPath.back(), Vec2(0, 3));
  // Asking again from inside the callback queues the next request; it is not answered inside.
  s->StartPath({0, -3}, {1, 3}, [&](const Path&) {
    ++depth;
    deepest = std::max(deepest, depth);
    // One answer is noted at this point, so the callback adds 2 and asks for 3.
    if (answered.size() < 3) {
      answered.push_back(2);
      s->StartPath({0, -3}, {2, 3}, Note(3));
    }
    --depth;
  });
  // One step is enough for both: a request made in a callback joins the queue and is answered in
  // the same step while the cap allows it.
  Step();
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
}

TEST_F(QueueTest, AtMostTheCapIsAnsweredEachFrameInRequestOrder) {
  // Eight requests at three a frame are answered as 0 to 2, 3 to 5, then 6 and 7.
  nav().settings.maxSearchesPerFrame = 3;
  std::vector<Seeker*> seekers;
  for (int i = 0; i < 8; ++i) seekers.push_back(MakeSeeker());
  for (int i = 0; i < 8; ++i) seekers[i]->StartPath({0, 0}, {1.0f * i, 5}, Note(i));
  Step();
  EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(nav().SearchesLastStep(), 3);
  Step();
  EXPECT_EQ(answered.size(), 6u);
  Step();
  EXPECT_EQ(answered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  for (Seeker* s : seekers) EXPECT_TRUE(s->IsDone());
}

TEST_F(QueueTest, ANewerRequestReplacesTheWaitingOneAndKeepsItsTurn) {
  nav().settings.maxSearchesPerFrame = 1;
  Seeker* a = MakeSeeker();
  Seeker* b = MakeSeeker();
  a->StartPath({0, 0}, {1, 1}, Note(1));
  b->StartPath({0, 0}, {2, 2}, Note(2));
  // The third request takes over the first one's place ahead of b, so the answers are 3, then 2,
  // and callback 1 is never called.
  a->StartPath({0, 0}, {3, 3}, Note(3));
  Step();
  EXPECT_EQ(answered, (std::vector<int>{3}));
  EXPECT_EQ(last.vectorPath.back(), Vec2(3, 3));
  Step(3);
  EXPECT_EQ(answered, (std::vector<int>{3, 2}));
}

TEST_F(QueueTest, RequestsOfSeekersThatWentAreDroppedWithoutACall) {
  struct Case {
    std::string name;
    std::function<void(Scene&, Seeker*)> act;
    bool survives;  // the seeker is still there afterwards
  };
  const Case cases[] = {
      {"object destroyed", [](Scene& s, Seeker* k) { s.Destroy(&k->gameObject()); }, false},
      {"seeker destroyed", [](Scene& s, Seeker* k) { s.Destroy(k); }, false},
      {"object removed before the step",
       [](Scene& s, Seeker* k) {
         s.Destroy(&k->gameObject());
         // Ending the frame by hand carries out the removal now, so the queue meets a request
         // whose seeker is already gone.
         s.EndFrame();
       },
       false},
      {"seeker disabled", [](Scene&, Seeker* k) { k->SetEnabled(false); }, true},
      {"object hidden", [](Scene&, Seeker* k) { k->gameObject().SetActive(false); }, true},
      {"cancelled", [](Scene&, Seeker* k) { k->CancelCurrentPathRequest(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = std::make_unique<Scene>(engine, c.name);
    // The list belongs to the fixture, not to the scene, so a new scene does not empty it.
    answered.clear();
    Seeker* gone = MakeSeeker();
    Seeker* stays = MakeSeeker();
    // The raw pointer may dangle once the case has acted; the handle turns false instead and can
    // still be asked.
    Handle<Seeker> handle = gone;
    gone->StartPath({0, 0}, {4, 4}, Note(1));
    // Queued behind the request that is dropped, so its answer shows that a dead entry does not
    // hold up those after it.
    stays->StartPath({0, 0}, {5, 5}, Note(2));
    c.act(*scene, gone);
    Step(2);
    EXPECT_EQ(answered, (std::vector<int>{2}));
    EXPECT_EQ(static_cast<bool>(handle), c.survives);
    if (handle) {
      EXPECT_TRUE(handle->IsDone());
    }
    EXPECT_EQ(nav().QueuedCount(), 0u);
  }
}

}  // namespace
}  // namespace hb::test
