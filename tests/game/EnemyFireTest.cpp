// Enemy fire: the aimed shot, the fire point that turns toward the player, the shared smooth
// turn and the random shot names.
#include <set>
#include <string>

#include "enemies/EnemyBulletScript.hpp"
#include "enemies/EnemyPointShoot.hpp"
#include "enemies/SmoothTurn.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/names/TemplateNames.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

class AimedShotTest : public test::GameFixture {
 protected:
  // Free puts the aim object in the scene on its own, Carried makes it a child of the shot so that
  // it moves along with it, and None leaves the shot without one.
  enum class Aim { Free, Carried, None };
  /// A shot at `from` with Speed 5 and the player at `playerAt`; `extra` runs before waking.
  template <class F>
  void Ready(Vec3 from, Vec3 playerAt, Aim aim, F&& extra) {
    Build([&] {
      player->transform().SetPosition(playerAt);
      shot = scene->CreateObject("Shot");
      shot->transform().SetPosition(from);
      render = shot->AddComponent<SpriteRenderer>();
      script = shot->AddComponent<EnemyBulletScript>();
      script->Speed = 5;
      if (aim != Aim::None) {
        target = scene->CreateObject("Aim");
        if (aim == Aim::Carried) target->transform().SetParent(&shot->transform());
        // The aim object is given no position here. The shot reaching the player's spot shows that
        // the script moves it there itself.
        script->Target = target;
      }
      extra();
    });
  }
  void Ready(Vec3 from, Vec3 playerAt, Aim aim = Aim::Free) {
    Ready(from, playerAt, aim, [] {});
  }
  Vec3 At() const { return shot->transform().Position(); }

  // A handle, because the tests check that it turns empty once the shot is removed. The plain
  // pointers below belong to the shot or the scene and must not be used after their object is
  // gone.
  Handle<GameObject> shot;
  GameObject* target = nullptr;
  SpriteRenderer* render = nullptr;
  EnemyBulletScript* script = nullptr;
};

TEST_F(AimedShotTest, ReachesWhereThePlayerStoodAndRestsThereUntilThreeSeconds) {
  Ready({0, 0, 2}, {10, 0, 0});
  Step();
  EXPECT_EQ(At().z, 0.0f) << "kept on the ground plane";
  EXPECT_NEAR(At().x, 5.0f / 60.0f, 1e-4);
  // One frame has already been spent, so this brings the flight to exactly one second, which is 5
  // units at Speed 5.
  StepSeconds(1.0 - 1.0 / 60.0);
  EXPECT_NEAR(At().x, 5.0f, 1e-3);
  player->transform().SetPosition({0, 6, 0});  // a player who moves away is not followed
  StepSeconds(1.0);
  EXPECT_NEAR(At().x, 10.0f, 1e-3) << "there after 2 s";
  // Two seconds of small steps may end a hair short of 10, so one more frame lets the shot land.
  // From then on the position is compared exactly.
  Step();
  EXPECT_EQ(At().x, 10.0f) << "lands exactly on the aim point";
  EXPECT_EQ(At().y, 0.0f);
  // About 2.92 s have passed after this wait and about 3.07 s after the next, one on each side of
  // the three-second limit.
  StepSeconds(0.9);
  ASSERT_TRUE(shot);
  EXPECT_EQ(At().x, 10.0f) << "rests there";
  StepSeconds(0.15);
  EXPECT_FALSE(shot) << "gone at its three-second limit";
}

TEST_F(AimedShotTest, AnAimPointInsideTheShotKeepsItFlyingStraightThroughThatSpot) {
  // The player is 5 units away, so the direction is (0.6, 0.8), and 2 s at Speed 5 covers 10
  // units, ending at (6, 8). The aim point travels with the shot and so is never reached.
  Ready({0, 0, 0}, {3, 4, 0}, Aim::Carried);
  StepSeconds(2.0);
  EXPECT_NEAR(At().x, 6.0f, 1e-3) << "10 units along the line through the player's place";
  EXPECT_NEAR(At().y, 8.0f, 1e-3);
}

TEST_F(AimedShotTest, WithNoPlayerItRestsWhereItWasPlaced) {
  // The player object stays in the scene and only loses its tag, which is enough for the shot to
  // find no player.
  Ready({1, 2, 0}, {0, 0, 0}, Aim::None, [&] { player->gameObject().SetTag("Untagged"); });
  StepSeconds(1);
  EXPECT_EQ(At().x, 1.0f);
  EXPECT_EQ(At().y, 2.0f);
}

TEST_F(AimedShotTest, FacesThePlayer) {
  Ready({0, 0, 0}, {4, 0, 0});
  Step();
  EXPECT_FALSE(render->flipX) << "player on the right";
  // Facing follows where the player is now, while the flight keeps to where he was at the start.
  // The shot therefore still moves right as it turns to look left.
  player->transform().SetPosition({-4, 0, 0});
  Step();
  EXPECT_TRUE(render->flipX) << "player on the left";
  player->transform().SetPosition({At().x, 3, 0});
  Step();
  EXPECT_TRUE(render->flipX) << "level with it: unchanged";
}

TEST_F(AimedShotTest, StopsAtAnySolidContactShortOfItsAim) {
  Rigidbody2D* body = nullptr;
  CircleCollider2D* collider = nullptr;
  Ready({0, 0, 0}, {10, 0, 0}, Aim::Free, [&] {
    body = shot->AddComponent<Rigidbody2D>();
    collider = shot->AddComponent<CircleCollider2D>();
    collider->radius = 0.1f;
    GameObject* wall = scene->CreateObject("Crate");
    wall->transform().SetPosition({3, 0, 0});
    wall->AddComponent<Rigidbody2D>()->bodyType = BodyType::Static;
    wall->AddComponent<BoxCollider2D>()->size = {0.4f, 2};
  });
  // Without the wall the shot would be at 7.5 by now. The bounds below only ask that it stopped
  // close in front of the crate, whose centre is at 3.
  StepSeconds(1.5);
  float stoppedAt = At().x;
  EXPECT_LT(stoppedAt, 3.0f);
  EXPECT_GT(stoppedAt, 2.0f);
  EXPECT_EQ(script->Speed, 0);
  EXPECT_EQ(script->velocity, 5) << "the template speed is kept for Aumento";
  EXPECT_FALSE(collider->Enabled());
  EXPECT_EQ(body->constraints, kFreezeAll);
  StepSeconds(1.0);
  EXPECT_NEAR(At().x, stoppedAt, 1e-4);
  // The waits add up to 3.1 s, just past the limit, so being stopped does not extend the shot's
  // life.
  StepSeconds(0.6);
  EXPECT_FALSE(shot) << "the three-second limit still removes it";
}

TEST_F(AimedShotTest, OnlyABulletCameraZoneRemovesItAtOnce) {
  Ready({0, 0, 0}, {10, 0, 0});
  Step();
  script->OnTriggerEnter(Toucher("Explosion"));
  script->OnTriggerEnter(Toucher("Enemy"));
  // Removal only shows after a frame, so this Step is needed before the shot can be said to have
  // survived the first two tags.
  Step();
  ASSERT_TRUE(shot);
  script->OnTriggerEnter(Toucher("BulletCamera"));
  Step();
  EXPECT_FALSE(shot);
}

TEST_F(AimedShotTest, AnimationOperations) {
  GameObject* sound = nullptr;
  Ready({0, 0, 0}, {10, 0, 0}, Aim::Free, [&] {
    sound = scene->CreateObject("Blast");
    sound->SetActive(false);
    script->RazzoExplosionSound = sound;
  });
  Step();
  // Dext sets Speed to 0 and Aumento brings back the 5 kept in velocity, so the order of the two
  // calls matters.
  script->Dext();
  EXPECT_EQ(script->Speed, 0);
  script->Aumento();
  EXPECT_EQ(script->Speed, 5);
  script->ExplosionSounds();
  EXPECT_TRUE(sound->ActiveSelf());
  script->Destroy();
  Step();
  EXPECT_FALSE(shot);
}

struct SlerpCase {
  float from, to, t, expected;
};

TEST(SmoothTurnTest, ClosesTheGivenShareOfTheShortWayRound) {
  // Angles are in degrees. The difference is brought to the short way round before the share is
  // taken: from 170 to -170 it is 20 and not -340, and half of it gives 180. The result is not
  // wrapped, so the opposite turn ends at -180.
  const SlerpCase cases[] = {
      {0, 90, 0.1f, 9},          // a tenth of the way
      {170, -170, 0.5f, 180},    // across 180, not back through 0
      {-170, 170, 0.5f, -180},   // the same the other way
      {10, 350, 0.5f, 0},        // across 0
      {0, 90, 3.0f, 90},         // a share above one arrives, never overshoots
      {0, 90, -1.0f, 0},         // a negative share holds still
      {45, 45 + 360, 0.5f, 45},  // a full turn is no turn
  };
  for (const SlerpCase& c : cases)
    EXPECT_NEAR(SmoothTurn::Slerp(c.from, c.to, c.t), c.expected, 1e-3)
        << c.from << " -> " << c.to << " by " << c.t;
  EXPECT_NEAR(SmoothTurn::AimAngle({1, 1}, {1, 3}, 0), 90, 1e-4);
  EXPECT_NEAR(SmoothTurn::AimAngle({1, 1}, {1, 3}, 90), 0, 1e-4) << "less the sprite's offset";
}

class PointShootTest : public test::GameFixture {};

TEST_F(PointShootTest, TurnsTowardThePlayerByAShareEachFrameAndNeverSnaps) {
  EnemyPointShoot* point = nullptr;
  Build([&] {
    player->transform().SetPosition({0, 5, 0});
    point = scene->CreateObject("FirePoint")->AddComponent<EnemyPointShoot>();
    point->SpeedRotation = 6;  // a tenth of the remaining angle per 1/60 s frame
  });
  Step();
  // A share of 6 / 60 = 0.1 closes 9 of the 90 degrees, and the next frame closes 8.1 of the
  // remaining 81, which gives 17.1.
  EXPECT_NEAR(point->transform().Rotation(), 9.0f, 1e-3);
  Step();
  EXPECT_NEAR(point->transform().Rotation(), 17.1f, 1e-3);
  // After 42 frames in all, 90 * 0.9^42, or about 1.1 degrees, is left. The angle is near 88.9 and
  // still short of the target.
  Step(40);
  EXPECT_LT(point->transform().Rotation(), 90.0f);
  EXPECT_GT(point->transform().Rotation(), 88.0f);
  // Without a player it holds its last angle.
  scene->Destroy(&player->gameObject());
  Step();
  float held = point->transform().Rotation();
  Step(5);
  EXPECT_EQ(point->transform().Rotation(), held);
}

TEST(EnemyShotNamesTest, DrawEveryNumberOfTheirRangeAndNoOther) {
  Engine engine;
  std::set<std::string> e, pl;
  // With this many draws, missing one of six evenly drawn names is practically impossible.
  // Comparing whole sets also catches a name outside the range.
  for (int i = 0; i < 400; ++i) {
    e.insert(TemplateNames::RandomEnemyShotE());
    pl.insert(TemplateNames::RandomEnemyShotPL());
  }
  EXPECT_EQ(e, (std::set<std::string>{"Bullet/E1", "Bullet/E2", "Bullet/E3", "Bullet/E4",
                                      "Bullet/E5", "Bullet/E6"}));
  EXPECT_EQ(pl, (std::set<std::string>{"Bullet/PL1", "Bullet/PL2", "Bullet/PL3"}));
}

}  // namespace
}  // namespace hb
