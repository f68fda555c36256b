#include <cmath>
#include <optional>
#include <string>

#include "engine/nav/NavTestScene.hpp"

namespace hb::test {
namespace {

/// Where the path crosses the horizontal line at height y, if it does.
std::optional<float> CrossingX(const Path& p, float y) {
  for (size_t i = 1; i < p.vectorPath.size(); ++i) {
    Vec2 a = p.vectorPath[i - 1], b = p.vectorPath[i];
    if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
  }
  return std::nullopt;
}

/// A wall row over y in [0, 1] from x = -10 to 10 with a door over x in [2, 4], and a closed
/// box (walls 0.5 thick) around [6, 9] x [-6, -3].
class RoomTest : public NavTest {
 protected:
  RoomTest() {
    WallWithDoor(-10, 10, 0, 2, 4);
    Wall(6, -6, 9, -5.5f);
    Wall(6, -3.5f, 9, -3);
    Wall(6, -5.5f, 6.5f, -3.5f);
    Wall(8.5f, -5.5f, 9, -3.5f);
  }
};

TEST_F(RoomTest, Paths) {
  struct Case {
    std::string name;
    Vec2 start, end;
    bool partial;
    bool endsAtEnd;  // the last waypoint is exactly the requested end
  };
  const Case cases[] = {
      {"open floor: straight", {-5, -5}, {-3, -2}, false, true},
      {"through the door", {0, -5}, {0, 5}, false, true},
      {"start inside the wall", {-5, 0.5f}, {-5, 5}, false, true},
      {"end inside the wall", {-5, -5}, {-5, 0.2f}, true, false},
      {"end walled off", {0, -5}, {7.5f, -4.5f}, true, false},
      {"start and end off the grid", {-30, -5}, {-30, 5}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Path p = nav().Search(c.start, c.end);
    ASSERT_FALSE(p.error);
    ASSERT_GE(p.vectorPath.size(), 2u);
    EXPECT_EQ(p.partial, c.partial);
    EXPECT_EQ(p.vectorPath.back() == c.end, c.endsAtEnd);
    EXPECT_TRUE(OpenAt(p.vectorPath.front()));
    EXPECT_TRUE(OpenAt(p.vectorPath.back()));
    ExpectOnOpenFloor(p);
    // String pulling leaves no waypoint that could be skipped.
    for (size_t i = 2; i < p.vectorPath.size(); ++i)
      EXPECT_FALSE(nav().Grid().LineOfSight(p.vectorPath[i - 2], p.vectorPath[i]));
  }
}

TEST_F(RoomTest, TheWayAroundGoesThroughTheDoor) {
  Path p = nav().Search({0, -5}, {0, 5});
  auto x = CrossingX(p, 0.5f);
  ASSERT_TRUE(x.has_value());
  EXPECT_GT(*x, 2.3f);
  EXPECT_LT(*x, 3.7f);
  EXPECT_GT(p.Length(), 10.5f);  // the straight line is 10
  EXPECT_LT(p.Length(), 12.5f);
}

TEST_F(RoomTest, ABlockedOrUnreachableEndGivesTheNearestReachableCell) {
  // Just below the wall is nearer than just above it.
  Path blocked = nav().Search({-5, -5}, {-5, 0.2f});
  EXPECT_LT(Vec2::Distance(blocked.vectorPath.back(), {-5, -0.75f}), 0.3f);
  // Outside the box, on one of the first open cells beside it: their centres are 2.25 out
  // and a quarter of a unit off the box's middle line.
  Path boxed = nav().Search({0, -5}, {7.5f, -4.5f});
  EXPECT_NEAR(Vec2::Distance(boxed.vectorPath.back(), {7.5f, -4.5f}), std::hypot(2.25f, 0.25f),
              1e-4f);
}

TEST_F(RoomTest, ABlockedStartLeavesByTheNearestOpenCell) {
  Path p = nav().Search({-5.25f, 0.2f}, {-5, -5});
  EXPECT_EQ(p.vectorPath.front(), Vec2(-5.25f, -0.75f));  // the centre of the cell below
}

TEST_F(NavTest, NoCornerCuttingBetweenWallsThatMeetAtACorner) {
  nav().settings.clearance = 0;
  Wall(0, 0, 1, 1);
  Wall(1, -1, 2, 0);
  Vec2 a{0.75f, -0.25f}, b{1.25f, 0.25f};  // diagonal neighbours across the shared corner
  const NavGrid& g = nav().Grid();
  int x, y;
  g.CellOf(a, x, y);
  EXPECT_FALSE(g.CanStep(x, y, 1, 1));
  EXPECT_FALSE(g.LineOfSight(a, b));
  Path p = nav().Search(a, b);
  ASSERT_FALSE(p.error);
  EXPECT_FALSE(p.partial);
  EXPECT_GT(p.Length(), 2.0f);  // around one of the walls
  ExpectOnOpenFloor(p);
}

TEST_F(NavTest, NoWallsAtAllMeansStraightAndNonsenseMeansError) {
  Path p = nav().Search({1, 2}, {30, -40});
  EXPECT_FALSE(p.error);
  EXPECT_EQ(p.vectorPath, (std::vector<Vec2>{{1, 2}, {30, -40}}));
  Wall(0, 0, 1, 1);
  nav().Invalidate();
  EXPECT_TRUE(nav().Search({NAN, 0}, {3, 3}).error);
  EXPECT_TRUE(nav().Search({0, 0}, {3, INFINITY}).vectorPath.empty());
}

}  // namespace
}  // namespace hb::test
