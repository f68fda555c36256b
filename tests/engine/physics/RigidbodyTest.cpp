#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestScene.hpp"

namespace hb::test {
namespace {

struct WalkCase {
  const char* name;
  bool freezeRotation;
  bool circle;
  float wallAngle;  // degrees; a wall met at a slant must not turn the player either
};

class WalkIntoWall : public PhysicsTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkIntoWall, PushedOutStopsAndNeitherDriftsNorSpins) {
  const WalkCase& wc = GetParam();
  GameObject* wall = Object("Wall", {2, 0});
  wall->transform().SetRotation(wc.wallAngle);
  Box(wall, {1, 4});
  GameObject* player = Object("Player", {0, 0});
  Rigidbody2D* rb = Body(player, BodyType::Dynamic);
  if (wc.freezeRotation) rb->constraints = kFreezeRotation;
  if (wc.circle) {
    Circle(player, 0.5f);
  } else {
    Box(player, {1, 1});
  }
  // How deep the player is right after each physics step (its stays come straight after).
  float deepest = 0;
  Probe(player)->onContact = [&](const std::string&, Collider2D&) {
    deepest = std::max(deepest, player->transform().Position().x);
  };
  // The game moves the player 5 units a second by its transform, once a frame.
  for (int frame = 0; frame < 60; ++frame) {
    player->transform().Translate({5.0f / 60.0f, 0});
    Step(1);
  }
  ASSERT_GT(deepest, 0) << "it reached the wall";
  if (wc.wallAngle == 0) {
    EXPECT_LT(deepest, 1.03f) << "never more than a sliver inside";
  }
  Step(10);
  Vec3 rest = player->transform().Position();
  if (wc.wallAngle == 0) {
    EXPECT_GT(rest.x, 0.97f);
    EXPECT_LT(rest.x, 1.0f) << "pushed all the way out";
  }
  // Box2D settles the last few millimetres of overlap over a few steps, then nothing moves.
  Step(60);
  Vec3 settled = player->transform().Position();
  EXPECT_NEAR(settled.x, rest.x, 5e-3);
  EXPECT_NEAR(settled.y, rest.y, 5e-3);
  Step(120);
  Vec3 after = player->transform().Position();
  EXPECT_NEAR(after.x, settled.x, 1e-5) << "no drift once it stops walking";
  EXPECT_NEAR(after.y, settled.y, 1e-5);
  EXPECT_NEAR(rb->Velocity().Magnitude(), 0, 1e-4);
  EXPECT_NEAR(rb->AngularVelocity(), 0, 1e-3);
  EXPECT_NEAR(player->transform().Rotation(), 0, 0.5) << "no spin";
}

INSTANTIATE_TEST_SUITE_P(Physics, WalkIntoWall,
                         ::testing::Values(WalkCase{"FrozenBox", true, false, 0},
                                           WalkCase{"FreeBox", false, false, 0},
                                           WalkCase{"Circle", false, true, 0},
                                           WalkCase{"FrozenBoxSlantedWall", true, false, 30}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, FrozenAxesStayPutAndFreezingRotationWorksAtRunTime) {
  GameObject* o = Object("Crate", {1, 1});
  Rigidbody2D* rb = Body(o, BodyType::Dynamic);
  Box(o, {1, 1});
  rb->constraints = kFreezePositionX;
  rb->SetVelocity({3, 2});
  rb->SetAngularVelocity(90);
  Steps(10);
  Vec3 p = o->transform().Position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 1 + 2 * 0.2f, 1e-3);
  EXPECT_EQ(rb->Velocity().x, 0);
  EXPECT_GT(o->transform().Rotation(), 10) << "free to turn so far";
  // Pushed along the frozen axis by a moving wall, it still stays on its line.
  GameObject* pusher = Object("Pusher", {0.2f, 1});
  Body(pusher, BodyType::Kinematic)->SetVelocity({2, 0});
  Box(pusher, {0.5f, 3});
  rb->SetConstraints(kFreezePositionX | kFreezeRotation);
  float turned = o->transform().Rotation();
  Steps(10);
  EXPECT_NEAR(o->transform().Position().x, 1, 1e-5);
  EXPECT_NEAR(o->transform().Rotation(), turned, 1e-4);
  EXPECT_EQ(rb->AngularVelocity(), 0);
}

TEST_F(PhysicsTest, MovePositionReachesTheTargetInOneStepAndPushes) {
  GameObject* door = Object("Door", {0, 0});
  Rigidbody2D* rb = Body(door, BodyType::Kinematic);
  Box(door, {1, 1});
  GameObject* crate = Object("Crate", {1.2f, 0});
  Rigidbody2D* crateBody = Body(crate, BodyType::Dynamic);
  Box(crate, {1, 1});
  Steps(1);
  rb->MovePosition({0.5f, 0});
  Steps(1);
  EXPECT_NEAR(door->transform().Position().x, 0.5f, 1e-4);
  EXPECT_NEAR(rb->Velocity().x, 0, 1e-6) << "the velocity lasts one step";
  EXPECT_GT(crate->transform().Position().x, 1.45f) << "pushed ahead of the door";
  EXPECT_GT(crateBody->Velocity().x, 0);
  Steps(1);
  EXPECT_NEAR(door->transform().Position().x, 0.5f, 1e-4);

  // A dynamic body gets the same, and its own velocity back afterwards.
  crateBody->SetVelocity({0, 1});
  crateBody->MovePosition({3, 0});
  Steps(1);
  EXPECT_NEAR(crate->transform().Position().x, 3, 1e-3);
  EXPECT_NEAR(crateBody->Velocity().x, 0, 1e-4);
  EXPECT_NEAR(crateBody->Velocity().y, 1, 1e-4);
  // Farther than Box2D moves a body in one step: it is placed there.
  crateBody->MovePosition({30, 0});
  Steps(1);
  EXPECT_NEAR(crate->transform().Position().x, 30, 1e-3);
}

TEST_F(PhysicsTest, MassIsTheFieldWhateverTheShapeAndDragSlowsDown) {
  GameObject* big = Object("Big", {0, 0});
  Rigidbody2D* a = Body(big, BodyType::Dynamic);
  Box(big, {3, 3});
  Circle(big, 0.3f, true)->offset = {5, 0};  // a trigger adds no mass
  a->mass = 2;
  GameObject* small = Object("Small", {0, 10});
  Rigidbody2D* b = Body(small, BodyType::Dynamic);
  Circle(small, 0.1f);
  b->mass = 2;
  a->AddForce({4, 0}, true);  // before the bodies exist: kept for the first step
  b->AddForce({4, 0}, true);
  Steps(1);
  EXPECT_NEAR(a->Velocity().x, 2, 1e-4);
  EXPECT_NEAR(b->Velocity().x, 2, 1e-4);
  a->AddForce({100, 0});  // a force acts over one step: 100 N * 0.02 s / 2 kg
  Steps(1);
  EXPECT_NEAR(a->Velocity().x, 3, 1e-3);
  b->linearDrag = 5;
  Steps(10);
  EXPECT_LT(b->Velocity().x, 1.0f);
  EXPECT_NEAR(a->Velocity().x, 3, 1e-3);
}

TEST_F(PhysicsTest, BodyKindAndBodyCanChangeWhileTouchingWithoutNewEvents) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {4, 4}, true);
  Probe(zone);
  GameObject* ship = Object("Ship", {0, 0});
  Rigidbody2D* rb = Body(ship, BodyType::Dynamic);
  GameObject* hull = Object("Hull", {0, 0}, ship);
  BoxCollider2D* box = Box(hull, {1, 1});
  rb->SetVelocity({1, 0});
  Steps(2);
  ASSERT_EQ(Count("Zone", "TriggerEnter"), 1);
  rb->SetBodyType(BodyType::Static);
  Steps(2);
  float x = ship->transform().Position().x;
  Steps(2);
  EXPECT_EQ(ship->transform().Position().x, x) << "a static body does not move";
  // Without its body the hull gets a static body of its own; the contact goes on.
  scene->Destroy(rb);
  Steps(2);
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 0);
  // One stay short: in the step before its removal the body counts as gone already.
  EXPECT_EQ(Count("Zone", "TriggerStay"), 6);
  hull->transform().SetPosition({9, 0, 0});
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1) << "and follows its transform";
  // A body added later takes its colliders over, its children's too.
  Rigidbody2D* again = Body(ship, BodyType::Kinematic);
  again->SetVelocity({-9, 0});
  float hullX = hull->transform().Position().x, shipX = ship->transform().Position().x;
  Steps(1);
  EXPECT_EQ(box->AttachedRigidbody(), again);
  EXPECT_NEAR(again->Position().x, shipX - 9 * 0.02f, 1e-4);
  EXPECT_NEAR(hull->transform().Position().x, hullX - 9 * 0.02f, 1e-4);
}

TEST_F(PhysicsTest, HiddenOrDisabledBodyStopsAndItsCollidersGoQuiet) {
  GameObject* wall = Object("Wall", {3, 0});
  Box(wall, {1, 1});
  Probe(wall);
  GameObject* ball = Object("Ball", {0, 0});
  Rigidbody2D* rb = Body(ball, BodyType::Dynamic);
  Circle(ball, 0.5f);
  rb->SetVelocity({1, 0});
  Steps(5);
  float x = ball->transform().Position().x;
  rb->SetEnabled(false);
  Steps(5);
  EXPECT_EQ(ball->transform().Position().x, x);
  rb->SetEnabled(true);
  ball->SetActive(false);
  Steps(5);
  EXPECT_EQ(ball->transform().Position().x, x);
  ball->SetActive(true);
  Steps(5);
  EXPECT_NEAR(ball->transform().Position().x, x + 0.1f, 1e-4) << "carries on with its velocity";
  // A disabled body's colliders pass through walls and send nothing.
  rb->SetEnabled(false);
  ball->transform().SetPosition({3, 0, 0});
  Steps(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ball->transform().Position().x, 3);
}

// Switched off, a body or collider sits out the steps; whatever was changed meanwhile (its
// place, size, speed, layer pairs) holds from the step it is switched on again.
TEST_F(PhysicsTest, ChangesMadeWhileSwitchedOffHoldOnceSwitchedOnAgain) {
  for (bool projectile : {false, true}) {
    SCOPED_TRACE(projectile ? "projectile" : "simulated body");
    scene = std::make_unique<Scene>(engine, "Parked");
    log.clear();
    GameObject* wall = Object("Wall", {4, 0});
    Box(wall, {1, 4});
    wall->SetLayer(9);
    GameObject* ball = Object("Ball", {0, 0});
    ball->SetLayer(8);
    Rigidbody2D* rb = Body(ball, BodyType::Dynamic);
    rb->projectile = projectile;
    CircleCollider2D* circle = Circle(ball, 0.1f);
    Probe(ball);
    Steps(2);
    rb->SetEnabled(false);
    circle->SetEnabled(false);
    Steps(10);
    // Meanwhile: moved, grown, given a speed, and the wall's layer made to let it through.
    ball->transform().SetPosition({0, 1, 0});
    circle->radius = 0.5f;
    rb->SetVelocity({10, 0});
    physics().IgnoreLayerCollision(8, 9);
    Steps(10);
    EXPECT_EQ(ball->transform().Position().y, 1) << "nothing moves it while it is off";
    EXPECT_TRUE(physics().OverlapPoint({0, 1.3f}).empty());
    rb->SetEnabled(true);
    circle->SetEnabled(true);
    Steps(1);
    EXPECT_NEAR(ball->transform().Position().x, 0.2f, 1e-4) << "the speed given while off";
    EXPECT_EQ(physics().OverlapPoint({0.2f, 1.3f}).size(), 1u) << "the radius given while off";
    Steps(60);
    EXPECT_GT(ball->transform().Position().x, 5) << "the wall's layer lets it through";
    EXPECT_EQ(Count("Ball", "CollisionEnter"), 0);
    // The layers meet again: the next one stops at the wall's face, at its new radius.
    physics().IgnoreLayerCollision(8, 9, false);
    rb->SetEnabled(false);
    Steps(3);
    ball->transform().SetPosition({0, 0, 0});
    rb->SetVelocity({10, 0});
    rb->SetEnabled(true);
    Steps(60);
    EXPECT_EQ(Count("Ball", "CollisionEnter"), 1);
    EXPECT_NEAR(ball->transform().Position().x, 3.5f - 0.5f, 0.02f);
  }
}

TEST_F(PhysicsTest, HundredsOfShotsHitAWallAndCleanUpAfterThemselves) {
  GameObject* wall = Object("Wall", {10, 0});
  Box(wall, {1, 40});
  size_t baseline = 0;
  physics().IgnoreLayerCollision(8, 8);  // shots fly through each other
  Steps(1);
  baseline = physics().BodyCount();
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    GameObject* shot = Object("Shot", {0, static_cast<float>(i % 60) * 0.5f - 15});
    shot->SetLayer(8);
    Rigidbody2D* rb = Body(shot, BodyType::Dynamic);
    rb->isBullet = i % 2 == 0;
    rb->SetVelocity({40.0f + static_cast<float>(i % 7) * 5, 0});
    Circle(shot, 0.1f, i % 3 == 0);  // some solid, some triggers
    Probe(shot)->onContact = [this, shot, &hits](const std::string&, Collider2D& other) {
      if (other.gameObject().Name() != "Wall" || shot->IsBeingDestroyed()) return;
      ++hits;
      scene->Destroy(shot);
    };
  }
  Steps(30);
  EXPECT_EQ(hits, 300);
  EXPECT_EQ(physics().BodyCount(), baseline);
  EXPECT_EQ(physics().ContactCount(), 0u);
  for (auto& r : log) EXPECT_NE(r.what, "CollisionStay") << "each shot stops at its first contact";
}

}  // namespace
}  // namespace hb::test
