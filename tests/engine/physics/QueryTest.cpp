/*
 * Checks the physics world's raycasts and overlap queries against a small fixed scene that the
 * fixture builds and steps once before each test. Switching a collider or its object off shows in
 * the next query, while a moved transform reaches the world's queries only with a step.
 */
#include <vector>

#include "engine/physics/PhysicsTestScene.hpp"

namespace hb::test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    near = Box(Object("Near", {3, 0}), {1, 1});
    far = Box(Object("Far", {6, 0}), {1, 1});
    zone = Box(Object("Zone", {1.5f, 0}), {1, 1}, true);
    GameObject* moving = Object("Moving", {0, 3});
    Body(moving, BodyType::Dynamic);
    ball = Circle(moving, 0.5f);
    // Both tests query straight away, so the colliders get their one step here.
    Steps(1);
  }
  BoxCollider2D* near;
  BoxCollider2D* far;
  BoxCollider2D* zone;
  CircleCollider2D* ball;
};

TEST_F(QueryTest, RaycastFindsTheNearestSolidOrAnyColliderWithTriggers) {
  PhysicsWorld::RaycastHit hit;
  // The direction has length 2, yet the distance comes back in world units: near's face is at 3 -
  // 0.5 = 2.5.
  ASSERT_TRUE(physics().Raycast({0, 0}, {2, 0}, 10, hit));
  EXPECT_EQ(hit.collider, near) << "the trigger on the way is skipped";
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);
  ASSERT_TRUE(physics().Raycast({0, 0}, {1, 0}, 10, hit, true));
  EXPECT_EQ(hit.collider, zone);
  EXPECT_FALSE(physics().Raycast({0, 0}, {1, 0}, 2, hit)) << "too short";
  EXPECT_FALSE(physics().Raycast({0, 0}, {0, 0}, 10, hit)) << "no direction";
  EXPECT_FALSE(physics().Raycast({0, 0}, {-1, 0}, 10, hit));
  near->SetEnabled(false);
  ASSERT_TRUE(physics().Raycast({0, 0}, {1, 0}, 10, hit));
  EXPECT_EQ(hit.collider, far) << "a disabled collider is not there";
  far->gameObject().SetActive(false);
  EXPECT_FALSE(physics().Raycast({0, 0}, {1, 0}, 10, hit));
}

TEST_F(QueryTest, OverlapsListShownCollidersInRegistrationOrder) {
  // The circle spans x 1.3 to 3.1, reaching zone (ends at 2) and near (starts at 2.5). Zone is
  // closer to its centre but was added later, so it comes second.
  EXPECT_EQ(physics().OverlapCircle({2.2f, 0}, 0.9f), (std::vector<Collider2D*>{near, zone}));
  EXPECT_EQ(physics().OverlapPoint({3.4f, 0.4f}), (std::vector<Collider2D*>{near}));
  EXPECT_TRUE(physics().OverlapPoint({4.5f, 0}).empty());
  EXPECT_EQ(physics().OverlapCircle({0, 3.9f}, 0.5f), (std::vector<Collider2D*>{ball}));
  zone->gameObject().SetActive(false);
  EXPECT_EQ(physics().OverlapCircle({2.2f, 0}, 0.9f), (std::vector<Collider2D*>{near}));
  // A radius of 1 would reach near; a negative one finds nothing.
  EXPECT_TRUE(physics().OverlapCircle({2.2f, 0}, -1).empty());
  // A collider's own test follows its transform at once, without waiting for a step.
  near->gameObject().transform().SetPosition({10, 0, 0});
  EXPECT_TRUE(near->OverlapPoint({10.4f, 0}));
  EXPECT_EQ(physics().OverlapPoint({3.4f, 0.4f}), (std::vector<Collider2D*>{near}));
  Steps(1);
  EXPECT_TRUE(physics().OverlapPoint({3.4f, 0.4f}).empty());
}

}  // namespace
}  // namespace hb::test
