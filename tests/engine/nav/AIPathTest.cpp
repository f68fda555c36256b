/*
 * Steps small scenes frame by frame and checks what an AIPath reports (velocity, path, arrival)
 * against where it really is. A walking agent queues a search for its destination, gets the answer
 * in a nav step and then follows the path; a flying one heads straight for the destination without
 * a search. Loops over cases start each case with a new Scene, so no agent, wall or queued search
 * carries over.
 */
#include <functional>
#include <string>

#include "engine/nav/NavTestScene.hpp"

namespace hb::test {
namespace {

// The comparisons are strict, so touching an edge is not being inside: (1, 0.5) is in the wall,
// (1, 0) is on its edge and (3, 0.5) is in the door.
bool InsideWallRow(Vec2 p) {
  // The row of DoorTest: y in [0, 1], x outside the door [2, 4].
  return p.y > 0 && p.y < 1 && (p.x < 2 || p.x > 4);
}

class DoorTest : public NavTest {
 protected:
  // The row is built in the scene the fixture starts with; a test that replaces the scene must
  // build it again or go without.
  DoorTest() { WallWithDoor(-10, 10, 0, 2, 4); }
  /// Steps until the agent reached its end (at most `seconds`).
  bool WalkUntilThere(AIPath* a, double seconds, const std::function<void()>& eachFrame = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      // Runs before the arrival check, so the frame in which the agent arrives is looked at too.
      if (eachFrame) eachFrame();
      if (a->reachedEndOfPath()) return true;
    }
    return false;
  }
};

TEST_F(DoorTest, AnAgentWalksThroughTheDoorAndStopsDead) {
  for (bool withBody : {false, true}) {
    SCOPED_TRACE(withBody ? "with a dynamic body" : "moving its transform");
    scene = std::make_unique<Scene>(engine, "Case");
    WallWithDoor(-10, 10, 0, 2, 4);
    AIPath* a = Agent({0, -4}, withBody);
    a->destination = {0, 4};
    // sawMotion proves that velocity() was not simply zero all along, which would make the zero
    // checks after the stop worthless.
    bool sawMotion = false, inWall = false;
    ASSERT_TRUE(WalkUntilThere(a, 10, [&] {
      if (a->velocity() != Vec2{}) sawMotion = true;
      if (InsideWallRow(Pos(a))) inWall = true;
    }));
    EXPECT_TRUE(sawMotion);
    EXPECT_FALSE(inWall);
    EXPECT_LE(Vec2::Distance(Pos(a), {0, 4}), a->endReachedDistance + 1e-3f);
    // A few more frames show that the agent stays at rest and does not drift or start again.
    Step(5);
    EXPECT_EQ(a->velocity(), Vec2{});
    EXPECT_EQ(a->desiredVelocity(), Vec2{});
    if (withBody) {
      EXPECT_EQ(a->GetComponent<Rigidbody2D>()->Velocity(), Vec2{});
    }
    EXPECT_TRUE(a->hasPath());
  }
}

TEST_F(DoorTest, AnAgentThatMayNotMoveStaysPut) {
  for (bool withBody : {false, true}) {
    SCOPED_TRACE(withBody ? "with a dynamic body" : "moving its transform");
    scene = std::make_unique<Scene>(engine, "Case");
    AIPath* a = Agent({0, -4}, withBody);
    a->destination = {0, 4};
    a->canMove = false;
    Step(60);
    EXPECT_TRUE(a->hasPath());  // it still searches
    EXPECT_EQ(Pos(a), Vec2(0, -4));
    EXPECT_EQ(a->velocity(), Vec2{});
    EXPECT_EQ(a->desiredVelocity(), Vec2{});
  }
}

TEST_F(DoorTest, SwitchingOffStopsTheBodyOnceAndThenLeavesItAlone) {
  struct Case {
    std::string name;
    std::function<void(AIPath*)> off;
  };
  const Case cases[] = {{"canMove off", [](AIPath* a) { a->canMove = false; }},
                        {"stopped", [](AIPath* a) { a->isStopped = true; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = std::make_unique<Scene>(engine, c.name);
    AIPath* a = Agent({-5, -4}, true);
    a->destination = {-5, -1};
    auto* rb = a->GetComponent<Rigidbody2D>();
    // A third of a second into a walk of three units: long enough to have a path and speed, too
    // short to arrive. The assertion below confirms it.
    Step(20);
    ASSERT_NE(rb->Velocity(), Vec2{});
    c.off(a);
    Step();
    EXPECT_EQ(rb->Velocity(), Vec2{});
    EXPECT_EQ(a->velocity(), Vec2{});
    rb->SetVelocity({1, 0});  // someone else pushes the body: the agent does not fight it
    Step(3);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
    // velocity() reports the agent's own movement, so it stays zero while the body is being
    // pushed.
    EXPECT_EQ(a->velocity(), Vec2{});
    EXPECT_EQ(a->desiredVelocity(), Vec2{});
  }
}

TEST_F(NavTest, TheHookRunsBeforeEachSearchAtTheRepathRate) {
  AIPath* a = Agent({0, 0}, false);
  a->canMove = false;
  int calls = 0;
  Vec2 set;
  a->AddOnSearchPath([&] {
    ++calls;
    // Each call sets another destination, so the last waypoint tells which call the search used:
    // (4, 10) after four calls.
    set = {static_cast<float>(calls), 10};
    a->destination = set;
  });
  StepSeconds(1.9);
  // Searches fall at 0, 0.5, 1.0 and 1.5 seconds. This extra frame ends at about 1.92, still short
  // of the fifth at 2.0.
  Step();  // the last search is answered
  // A search at the first frame and then every half second.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(nav().TotalSearches(), 4u);
  EXPECT_FALSE(a->pathPending());
  EXPECT_EQ(a->Waypoints().back(), set);  // the search went where the hook said
  a->canSearch = false;
  int before = calls;
  StepSeconds(1.0);
  EXPECT_EQ(calls, before);
}

TEST_F(NavTest, HooksCanBeRemovedEvenFromInsideAHook) {
  AIPath* a = Agent({0, 0}, false);
  int first = 0, second = 0;
  AIPath::HookId id = 0;
  // id is captured by reference because it is assigned only after the lambda is made; a copy would
  // still hold 0 and remove nothing.
  id = a->AddOnSearchPath([&] {
    ++first;
    a->RemoveOnSearchPath(id);
  });
  a->AddOnSearchPath([&] { ++second; });
  a->SearchPath();
  a->SearchPath();
  EXPECT_EQ(first, 1);
  // The second hook must run in the first search as well, although the hook before it was removed
  // in the middle of that round.
  EXPECT_EQ(second, 2);
}

TEST_F(NavTest, AFlyingAgentGoesStraightOverWalls) {
  Wall(-5, 0, 5, 1);
  AIPath* a = Agent({0, -3}, false);
  a->flying = true;
  a->destination = {0, 3};
  // The wall spans x from -5 to 5, so any way around it would take x off 0.
  bool straight = true;
  int frames = 0;
  while (!a->reachedEndOfPath() && frames++ < 300) {
    Step();
    if (Pos(a).x != 0) straight = false;
  }
  EXPECT_TRUE(straight);
  EXPECT_TRUE(a->reachedEndOfPath());
  EXPECT_EQ(a->velocity(), Vec2{});
  // It follows a destination that moves without waiting for a search.
  a->destination = {0, 6};
  Step();
  EXPECT_GT(a->velocity().y, 0);
  EXPECT_EQ(nav().TotalSearches(), 0u);
}

TEST_F(DoorTest, TeleportMovesAtOnceAndSearchesAgain) {
  AIPath* a = Agent({0, -4}, true);
  a->destination = {0, 4};
  Step(30);
  a->Teleport({-6, -6});
  EXPECT_EQ(Pos(a), Vec2(-6, -6));
  // The old path starts from the old place, so Teleport drops it and the agent must search again
  // to get through the door.
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(a->velocity(), Vec2{});
  ASSERT_TRUE(WalkUntilThere(a, 15));
  EXPECT_LE(Vec2::Distance(Pos(a), {0, 4}), a->endReachedDistance + 1e-3f);
}

TEST_F(DoorTest, AnAgentRemovedWhileItsSearchWaitsIsForgotten) {
  // With one search a frame, the second request is still waiting when its agent is destroyed.
  nav().settings.maxSearchesPerFrame = 1;
  AIPath* first = Agent({0, -4}, true);
  AIPath* second = Agent({1, -4}, true);
  first->destination = second->destination = {0, 4};
  first->SearchPath();
  second->SearchPath();
  scene->Destroy(&second->gameObject());
  Step(3);  // the first is answered, the second's request meets a removed agent
  EXPECT_TRUE(first->hasPath());
  EXPECT_EQ(nav().QueuedCount(), 0u);
}

}  // namespace
}  // namespace hb::test
