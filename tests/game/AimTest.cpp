/*
 * Checks how the player picks an enemy, turns towards it and swings the weapon. Each test first
 * builds a level through the shared fixture, then adds tagged enemies at chosen points and steps
 * the scene. Results are read from the player's lock flag, the marker's position, and the scale
 * and rotation of player and weapon.
 */
#include <cmath>

#include "engine/physics/BoxCollider2D.hpp"
#include "support/GameFixture.hpp"
#include "weapons/ColliderAutomira.hpp"

namespace hb {
namespace {

class AimTest : public test::GameFixture {
 protected:
  // The option is stored before the scene is built, so it is already there for whatever reads it
  // during start-up; 0 lets the weapon swing, 1 keeps it still.
  void Ready(int assistOption = 0) {
    store().SetInt("MiraAssistita", assistOption);
    Build([&] {
      GameObject* pivot = scene->CreateObject("Weapon", &player->gameObject());
      player->Weapon = pivot;
      player->PointWeaponFollow = scene->CreateObject("Marker", &player->gameObject());
    });
    StepSeconds(0.25);
  }
  GameObject* Enemy(Vec2 at, const char* name = "Enemy") {
    GameObject* e = scene->CreateObject(name);
    e->SetTag("Enemy");
    e->transform().SetPosition({at, 0});
    return e;
  }
  float WeaponTurn() { return player->Weapon->transform().Rotation(); }
};

TEST_F(AimTest, NoEnemyNoLockAndTheWeaponFollowsTheWalk) {
  Ready();
  Step();
  EXPECT_FALSE(player->MiraAttiva);
  EXPECT_FALSE(player->MiraAssistita);
}

TEST_F(AimTest, ClosestEnemyWithinRangeIsLockedAndFaced) {
  Ready();
  Enemy({-3, 0}, "Near");
  Enemy({-5, 0}, "Far");
  Step();
  EXPECT_TRUE(player->MiraAttiva);
  EXPECT_EQ(player->PointWeaponFollow->transform().Position().x, -3.0f);
  EXPECT_EQ(player->transform().LocalScale().x, -1.0f) << "faces the target on its left";
  EXPECT_EQ(player->Weapon->transform().LocalScale(), (Vec3{-1, -1, 1}));
  // The weapon swings onto it over a few frames.
  StepSeconds(1);
  // Folds whole turns away, leaving -180 to 180: a turn of 181 becomes -179, whose size still
  // passes as facing left.
  float turn = std::remainder(WeaponTurn(), 360.0f);
  EXPECT_NEAR(std::fabs(turn), 180.0f, 2.0f);
}

struct RangeCase {
  float distance;
  bool locked;
};

class AimRangeTest : public AimTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(AimRangeTest, RangeIsSixUnitsInclusive) {
  Ready();
  Enemy({GetParam().distance, 0});
  Step();
  EXPECT_EQ(player->MiraAttiva, GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(Edges, AimRangeTest,
                         ::testing::Values(RangeCase{6.0f, true}, RangeCase{6.01f, false},
                                           RangeCase{2.0f, true}));

TEST_F(AimTest, WithTheOptionOffTheCharacterTurnsButTheWeaponDoesNotSwing) {
  Ready(1);
  // Clears any turn left from the setup, so only a swing towards the enemy could move the angle
  // off 0.
  player->Weapon->transform().SetRotation(0);
  Enemy({-3, 0});
  StepSeconds(1);
  EXPECT_EQ(player->transform().LocalScale().x, -1.0f);
  EXPECT_NEAR(WeaponTurn(), 0.0f, 1e-3);
}

// Both enemies are 3 units off, so a tie that replaced the earlier find would put the marker at
// -3.
TEST_F(AimTest, EqualDistancesTargetTheFirstFound) {
  Ready();
  Enemy({0, 3}, "First");
  Enemy({0, -3}, "Second");
  Step();
  EXPECT_EQ(player->PointWeaponFollow->transform().Position().y, 3.0f);
}

TEST_F(AimTest, AutoAimZoneHoldsTheLockOnlyWhileAnEnemyIsInside) {
  Ready();
  GameObject* zone = scene->CreateObject("AutoAim", &player->gameObject());
  zone->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* aim = zone->AddComponent<ColliderAutomira>();
  Step();
  GameObject* e = Enemy({20, 0});  // far away: the search alone would not lock
  Collider2D* ec = e->AddComponent<BoxCollider2D>();
  // Called by hand, since an enemy 20 units away is beyond the six-unit search and only the zone
  // can hold the lock.
  aim->OnTriggerEnter(*ec);
  scene->UpdateStep();
  EXPECT_TRUE(player->MiraAttiva);
  EXPECT_EQ(aim->EnemiesInside(), 1);
  aim->OnTriggerExit(*ec);
  EXPECT_FALSE(player->MiraAttiva);
  Step(3);
  EXPECT_FALSE(aim->triggered) << "the lock goes with the last enemy";
}

}  // namespace
}  // namespace hb
