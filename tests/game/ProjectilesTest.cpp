// The projectile that steers by the player's side (BulletScript).
#include <string>

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/GameFixture.hpp"
#include "weapons/BulletScript.hpp"

namespace hb {
namespace {

// Each test builds its scene through Ready, steps frames and then reads the results from the
// script, body, collider and renderer kept in the members below. The scene owns all of these; the
// fixture only points at them.
class BulletScriptTest : public test::GameFixture {
 protected:
  /// A projectile at the origin turned by `rotation`, the player at `playerAt`; `extra` may
  /// add walls and zones before anything wakes.
  template <class F>
  void Ready(float rotation, Vec3 playerAt, F&& extra) {
    // Everything is set inside the Build callback, and extra() runs last, so a test's own lambda
    // may already use script and scene when it adds walls or wires more references.
    Build([&] {
      player->transform().SetPosition(playerAt);
      shot = scene->CreateObject("Shot");
      shot->transform().SetRotation(rotation);
      body = shot->AddComponent<Rigidbody2D>();
      body->constraints = kFreezeRotation;
      collider = shot->AddComponent<CircleCollider2D>();
      collider->radius = 0.1f;
      render = shot->AddComponent<SpriteRenderer>();
      script = shot->AddComponent<BulletScript>();
      script->Speed = 4;
      script->body = body;
      script->colid = collider;
      script->Render = render;
      extra();
    });
  }
  void Ready(float rotation, Vec3 playerAt) {
    Ready(rotation, playerAt, [] {});
  }
  /// A static box at x, solid or a trigger, with a tag.
  GameObject* Box(float x, const std::string& tag, bool trigger) {
    GameObject* o = scene->CreateObject(tag);
    o->SetTag(tag);
    o->transform().SetPosition({x, 0, 0});
    o->AddComponent<Rigidbody2D>()->bodyType = BodyType::Static;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {0.4f, 3};
    box->isTrigger = trigger;
    return o;
  }

  // A Handle turns false once the object is gone, which the removal tests check. The raw pointers
  // below give no such sign, so read them only while shot still holds.
  Handle<GameObject> shot;
  Rigidbody2D* body = nullptr;
  CircleCollider2D* collider = nullptr;
  SpriteRenderer* render = nullptr;
  BulletScript* script = nullptr;
};

// Speed is 4 in each case, so the velocity is 4 times the shot's right direction, or its opposite
// when mirrored: turned by 90 degrees, right is {0, 4} and mirrored flight is {0, -4}.
struct SteerCase {
  const char* name;
  float rotation;
  float playerX;  // the projectile stands at x = 0
  Vec2 first;     // velocity in the first frame (it starts not mirrored)
  Vec2 then;      // velocity from the second frame on
  bool mirrored;  // drawn mirrored from the second frame on
};

class SteerTest : public BulletScriptTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerTest, FliesAlongOrAgainstItsRightByThePlayersSide) {
  const SteerCase& c = GetParam();
  Ready(c.rotation, {c.playerX, 5, 0});
  // The first frame still flies on the starting side. With the player at x 3 it gives {4, 0}, and
  // only the second gives {-4, 0}.
  Step();
  EXPECT_NEAR(body->Velocity().x, c.first.x, 1e-4);
  EXPECT_NEAR(body->Velocity().y, c.first.y, 1e-4);
  EXPECT_FALSE(render->flipX);
  Step();
  EXPECT_NEAR(body->Velocity().x, c.then.x, 1e-4);
  EXPECT_NEAR(body->Velocity().y, c.then.y, 1e-4);
  EXPECT_EQ(render->flipX, c.mirrored);
  EXPECT_EQ(script->LeftRight, c.mirrored);
}

// In the level case both stand at x 0, but the first frame carries the shot to a positive x. That
// leaves the player on its left, so it stays unmirrored.
INSTANTIATE_TEST_SUITE_P(
    Sides, SteerTest,
    ::testing::Values(SteerCase{"PlayerOnTheRight", 0, 3, {4, 0}, {-4, 0}, true},
                      SteerCase{"PlayerOnTheLeft", 0, -3, {4, 0}, {4, 0}, false},
                      SteerCase{"PlayerLevelWithItAtFirst", 0, 0, {4, 0}, {4, 0}, false},
                      SteerCase{"TurnedUpPlayerOnTheRight", 90, 3, {0, 4}, {0, -4}, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BulletScriptTest, KeepsItsLastSideWhenThePlayerIsLevelWithIt) {
  Ready(0, {3, 5, 0});
  Step(2);
  ASSERT_TRUE(script->LeftRight);
  // Held still, with the player at exactly its x, it keeps flying the way it did.
  script->Speed = 0;
  // Speed and the body's velocity are both cleared, because motion left in either could carry the
  // shot off the exact x that the level comparison needs.
  body->SetVelocity({});
  player->transform().SetPosition({shot->transform().Position().x, 5, 0});
  Step();
  EXPECT_TRUE(script->LeftRight);
}

TEST_F(BulletScriptTest, StopsAtItsFirstSolidContactAndKeepsItsSpeedToRestore) {
  // The player is on the left, so the shot keeps flying towards positive x. The wall's near face
  // is at 2 - 0.2 = 1.8 and the shot's radius is 0.1, so they meet near x 1.7, after about 0.43 s
  // at speed 4.
  Ready(0, {-3, 5, 0}, [&] { Box(2, "Wall", false); });
  StepSeconds(1);
  EXPECT_EQ(script->Speed, 0);
  EXPECT_EQ(script->velocity, 4) << "the starting speed is kept";
  EXPECT_FALSE(collider->Enabled());
  EXPECT_EQ(body->constraints, kFreezeAll);
  float stoppedAt = shot->transform().Position().x;
  EXPECT_LT(stoppedAt, 2.0f);
  StepSeconds(0.5);
  EXPECT_NEAR(shot->transform().Position().x, stoppedAt, 1e-4) << "frozen";
  script->Aumento();
  EXPECT_EQ(script->Speed, 4);
}

TEST_F(BulletScriptTest, BulletCameraRemovesItAtOnceOtherZonesDoNot) {
  Ready(0, {-3, 5, 0}, [&] {
    Box(1, "Zone", true);
    Box(2, "BulletCamera", true);
  });
  bool passedZone = false;
  for (int f = 0; f < 60 && shot; ++f) {
    Step();
    // The step may have removed the shot, so it is tested again before its position is read. The
    // zone ends at x 1.2, so at 1.3 a shot of radius 0.1 has left it completely.
    if (shot && shot->transform().Position().x > 1.3f) passedZone = true;
  }
  EXPECT_TRUE(passedZone) << "an ordinary trigger lets it through";
  EXPECT_FALSE(shot);
}

TEST_F(BulletScriptTest, GoesByItselfAfterThreeSecondsAndShowsItsBlastSound) {
  GameObject* sound = nullptr;
  Ready(0, {-3, 5, 0}, [&] {
    sound = scene->CreateObject("BlastSound");
    sound->SetActive(false);
    script->RazzoExplosionSound = sound;
  });
  script->ExplosionSounds();
  EXPECT_TRUE(sound->ActiveSelf());
  // The two waits bracket the lifetime: the shot must still exist at 2.95 s and be gone by 3.05 s.
  StepSeconds(2.95);
  EXPECT_TRUE(shot);
  StepSeconds(0.1);
  EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace hb
