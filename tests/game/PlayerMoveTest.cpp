/*
 * Pins down how the player loses hearts and shield, dies, respawns and saves his position.
 * Contacts are made by calling the handlers with an object of a given tag, and the tag decides the
 * effect. Shield strength changes during the contact, but hearts are settled in the next frame, so
 * a case steps between a hit and the check of Health. The table covers single hits one by one; the
 * cases after it cover combinations and timing.
 */
#include <string>

#include "engine/physics/Collision2D.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

using test::GameFixture;

class PlayerMoveTest : public GameFixture {
 protected:
  PlayerMoveTest() {
    // Registered so that the objects the player places can be made and then counted by name.
    for (const char* t : {"blood_Player", "ScudoDeath", "Fade"}) Template(t);
  }
  /// A player at full health (three hearts) after the start-up refill.
  void Ready(float shield = 0) {
    // Set during the build. The short wait puts the respawn about 1.5 s after a death: 1 s until
    // the fade, then 0.5 s.
    Build([&] { gm->TempoDiAttesaDeath = 0.5f; });
    StepSeconds(0.25);
    // Set only after the start-up time; the frame that follows derives attivaScudo from the
    // strength.
    player->ScudoHealth = shield;
    Step();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(player->Health, 3);
    ASSERT_EQ(player->attivaScudo, shield > 0);
  }
  void Trigger(const std::string& tag) { player->OnTriggerEnter(Toucher(tag)); }
  void Collide(const std::string& tag) {
    // Only the collider is filled in; the other fields of the collision keep their defaults.
    Collision2D c;
    c.collider = &Toucher(tag);
    player->OnCollisionEnter(c);
  }
};

// One contact and its expected result. The shield value is compared right after the contact, the
// hearts and half-hits one frame later.
struct HitCase {
  const char* name;
  const char* tag;
  bool solid;    // a solid collision instead of a trigger contact
  float shield;  // shield strength before the hit (0: no shield)
  int health;    // hearts after the next frame
  int colpo;     // half-hits pending after the next frame
  float scudo;   // shield strength after the hit
  int blood;     // "blood_Player" templates placed
};

class HitTableTest : public PlayerMoveTest, public ::testing::WithParamInterface<HitCase> {};

// For example, collOcto adds two half-hits, which cost one heart in the next frame: health 2, none
// pending. With a shield of 50 it takes 20 instead, leaving 30. EnemyRazzo costs a heart plus one
// half-hit, so health is 2 with one still pending.
TEST_P(HitTableTest, ContactAppliesItsRow) {
  const HitCase& c = GetParam();
  Ready(c.shield);
  if (c.solid)
    Collide(c.tag);
  else
    Trigger(c.tag);
  // Read before the step because the next frame raises a negative strength to 0, which would hide
  // how much the hit took.
  EXPECT_EQ(player->ScudoHealth, c.scudo);
  Step();
  EXPECT_EQ(player->Health, c.health);
  EXPECT_EQ(player->ColpoMassimo, c.colpo);
  EXPECT_EQ(Count("blood_Player"), c.blood);
}

// DannoScudo is 10; a shield starts at 50 in the shielded rows.
INSTANTIATE_TEST_SUITE_P(
    Rows, HitTableTest,
    ::testing::Values(HitCase{"DamagePlayer", "DamagePlayer", false, 0, 2, 0, 0, 0},
                      HitCase{"HitPlayer", "HitPlayer", false, 0, 2, 0, 0, 1},
                      HitCase{"EnemyBulletTrigger", "EnemyBullet", false, 0, 2, 0, 0, 1},
                      HitCase{"RobotCollider", "RobotCollider", false, 0, 3, 1, 0, 0},
                      HitCase{"ColliderDroide", "ColliderDroide", false, 0, 3, 1, 0, 0},
                      HitCase{"collOcto", "collOcto", false, 0, 2, 0, 0, 0},
                      HitCase{"Explosion", "Explosion", false, 0, 0, 0, 0, 0},
                      HitCase{"ShieldedDamage", "DamagePlayer", false, 50, 3, 0, 40, 0},
                      HitCase{"ShieldedHit", "HitPlayer", false, 50, 3, 0, 40, 0},
                      HitCase{"ShieldedEnemyBulletTrigger", "EnemyBullet", false, 50, 3, 0, 50, 0},
                      HitCase{"ShieldedRobot", "RobotCollider", false, 50, 3, 0, 40, 0},
                      HitCase{"ShieldedDroid", "ColliderDroide", false, 50, 3, 0, 40, 0},
                      HitCase{"ShieldedOcto", "collOcto", false, 50, 3, 0, 30, 0},
                      HitCase{"ShieldedExplosion", "Explosion", false, 50, 2, 1, 0, 0},
                      HitCase{"EnemyBulletSolid", "EnemyBullet", true, 0, 3, 1, 0, 0},
                      HitCase{"EnemyRazzo", "EnemyRazzo", true, 0, 2, 1, 0, 0},
                      HitCase{"ShieldedBulletSolid", "EnemyBullet", true, 50, 3, 0, 40, 0},
                      HitCase{"ShieldedRazzo", "EnemyRazzo", true, 50, 3, 0, 40, 0},
                      HitCase{"Untagged", "Untagged", false, 0, 3, 0, 0, 0},
                      HitCase{"SolidHitPlayerDoesNothing", "HitPlayer", true, 0, 3, 0, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayerMoveTest, ShockHoldsThePlayerUntilReleased) {
  Ready();
  Trigger("DamagePlayer");
  EXPECT_TRUE(player->StopPlayer);
  StepSeconds(2);
  EXPECT_TRUE(player->StopPlayer) << "only the end of the shock animation releases";
  // Stands in for the end of the shock animation.
  player->AttivaPlayer();
  EXPECT_FALSE(player->StopPlayer);
}

TEST_F(PlayerMoveTest, TwoFullHitsInOneFrameBothCountAndHealthStopsAtZero) {
  Ready();
  Trigger("HitPlayer");
  Trigger("DamagePlayer");
  // Hits add up until the frame settles them: 3 minus 2 leaves 1. The three that follow would give
  // -2, and health stops at 0.
  Step();
  EXPECT_EQ(player->Health, 1);
  Trigger("HitPlayer");
  Trigger("HitPlayer");
  Trigger("HitPlayer");
  Step();
  EXPECT_EQ(player->Health, 0);
}

TEST_F(PlayerMoveTest, HalfHitsCostAHeartInPairsAndTheSurplusIsLost) {
  Ready();
  Trigger("RobotCollider");
  Step();
  EXPECT_EQ(player->Health, 3);
  // The pending count goes from 1 to 3. The next frame only cuts it to 2, and the one after turns
  // those 2 into a heart, so three half-hits cost one heart.
  Trigger("collOcto");  // two more: three pending in one frame
  Step();
  EXPECT_EQ(player->Health, 3) << "three become two this frame";
  EXPECT_EQ(player->ColpoMassimo, 2);
  Step();
  EXPECT_EQ(player->Health, 2);
  EXPECT_EQ(player->ColpoMassimo, 0);
}

TEST_F(PlayerMoveTest, BrokenShieldProtectsForOneMoreSecond) {
  Ready(10);
  Trigger("Explosion");  // shielded: one heart and a half-hit, the shield to -40
  Step();
  EXPECT_EQ(player->ScudoHealth, 0);
  EXPECT_EQ(player->Health, 2);
  EXPECT_TRUE(player->attivaScudo);
  // The protection lasts one second from the break: 0.5 s is inside it, and the further 0.6 s goes
  // past its end.
  StepSeconds(0.5);
  Trigger("HitPlayer");
  Step();
  EXPECT_EQ(player->Health, 2) << "still shielded half a second after the break";
  StepSeconds(0.6);
  EXPECT_FALSE(player->attivaScudo);
  Trigger("HitPlayer");
  Step();
  EXPECT_EQ(player->Health, 1);
}

TEST_F(PlayerMoveTest, OwnBlastIsHarmless) {
  Ready();
  // Without this flag the same contact takes all three hearts, as the Explosion row shows.
  player->DisattivaExpDeath = true;
  Trigger("Explosion");
  Step();
  EXPECT_EQ(player->Health, 3);
}

TEST_F(PlayerMoveTest, ChestBlocksFiringForFiveSecondsOrUntilLeft) {
  Ready();
  Collider2D& chest = Toucher("Baule");
  player->OnTriggerEnter(chest);
  EXPECT_FALSE(player->ShootActive);
  // Together the waits bracket the five seconds: blocked at 4.9 s, free at 5.1 s.
  StepSeconds(4.9);
  EXPECT_FALSE(player->ShootActive);
  StepSeconds(0.2);
  EXPECT_TRUE(player->ShootActive);
  // Touching the chest again and leaving at once shows that the exit gives firing back without any
  // wait.
  player->OnTriggerEnter(chest);
  player->OnTriggerExit(chest);
  EXPECT_TRUE(player->ShootActive);
}

TEST_F(PlayerMoveTest, CheckpointAndSaveStationSetTheSpawnPoint) {
  Ready();
  EXPECT_EQ(player->Spawnpoint, (Vec3{0, 0, 0})) << "the start position until a checkpoint";
  player->transform().SetPosition({4, 2, 0});
  Trigger("CeckPoint");
  EXPECT_EQ(player->Spawnpoint, (Vec3{4, 2, 0}));
  Collider2D& station = Toucher("SavedPoint");
  // Moved away from the player on purpose: a checkpoint stores the player's own position, a save
  // station stores the station's.
  station.transform().SetPosition({9, -1, 0});
  player->OnTriggerEnter(station);
  EXPECT_EQ(player->Spawnpoint, (Vec3{9, -1, 0}));
}

TEST_F(PlayerMoveTest, RespawnSequenceTiming) {
  Ready();
  // Away from the start position, so that the return to the origin at the end shows a real move.
  player->transform().SetPosition({5, 5, 0});
  Trigger("Explosion");
  Step();  // death handled: dead flag set, sequence started
  EXPECT_TRUE(player->CeckP);
  EXPECT_TRUE(player->StopPlayer);
  EXPECT_TRUE(player->Sospeso);
  Trigger("Explosion");  // dying again meanwhile starts nothing new
  // Time since the death runs about 0.9 s (no fade), 1.05 s (fade), 1.45 s (still dead) and 1.6 s
  // (respawned), just either side of the 1 s and 1.5 s marks.
  StepSeconds(0.9);
  EXPECT_EQ(Count("Fade"), 0);
  StepSeconds(0.15);
  EXPECT_EQ(Count("Fade"), 1) << "the fade comes 1 s after the death";
  EXPECT_EQ(player->Health, 0);
  StepSeconds(0.4);
  EXPECT_EQ(player->Health, 0);
  StepSeconds(0.15);  // TempoDiAttesaDeath = 0.5 s after the fade
  EXPECT_EQ(player->Health, 3);
  EXPECT_FALSE(player->CeckP);
  EXPECT_FALSE(player->StopPlayer);
  EXPECT_EQ(player->transform().Position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(gm->ContDeath, 1);
  EXPECT_EQ(player->countDeath, 1);
  // Long enough for a second sequence to finish, had the explosion during the dying started one.
  StepSeconds(2);
  EXPECT_EQ(gm->ContDeath, 1) << "one death, one respawn";
}

TEST_F(PlayerMoveTest, EveryFifthDeathSendsAShieldThreeSecondsLater) {
  Ready();
  for (int death = 1; death <= 5; ++death) {
    // Zero health alone starts the death sequence; no contact is needed.
    player->Health = 0;
    StepSeconds(1.6);  // death, fade, respawn
    ASSERT_EQ(player->Health, 3) << "death " << death;
  }
  EXPECT_EQ(gm->ContDeath, 5);
  // Two counters run side by side: the level's total keeps its 5, while the player's own returns
  // to 0 at the fifth death.
  EXPECT_EQ(player->countDeath, 0);
  EXPECT_EQ(Count("ScudoDeath"), 0);
  StepSeconds(1.5);  // 3.1 s after the fifth death
  EXPECT_EQ(Count("ScudoDeath"), 1);
  player->Health = 0;
  // A sixth death and more than three seconds bring no second shield, so a full five deaths are
  // needed again.
  StepSeconds(4);
  EXPECT_EQ(Count("ScudoDeath"), 1) << "the count starts again";
}

TEST_F(PlayerMoveTest, HoldAndReleaseAreNotCounted) {
  Ready();
  player->DisaibleDPlayer();
  player->DisaibleDPlayer();
  EXPECT_FALSE(player->ShootActive);
  // One release ends both holds. If holds were counted, the player would still be stopped here.
  player->AttivaPlayer();
  EXPECT_FALSE(player->StopPlayer);
  EXPECT_TRUE(player->ShootActive);
}

TEST_F(PlayerMoveTest, SwitchedOffPlayerHasNoSpeed) {
  Ready();
  player->DisattivaPlayer = true;
  // Speed follows the flag in the next frame, both ways, so switching the player back on needs no
  // saved speed.
  Step();
  EXPECT_EQ(player->speed, 0.0f);
  player->DisattivaPlayer = false;
  Step();
  EXPECT_EQ(player->speed, 5.0f);
}

TEST_F(PlayerMoveTest, SavedPositionUsesTheStoryLevelKeys) {
  // The scene is built directly instead of through Ready(), so that the level number is set before
  // the first frame. It becomes the end of the store keys: level 3 gives playersX3 and playersY3.
  Build([&] { gm->Level = 3; });
  Step();
  player->transform().SetPosition({1.5f, -2, 0});
  player->SavedPosition();
  EXPECT_EQ(store().GetFloat("playersX3"), 1.5f);
  EXPECT_EQ(store().GetFloat("playersY3"), -2.0f);
  // Moved off the saved spot first, or LoadPosition() would pass without doing anything.
  player->transform().SetPosition({0, 0, 0});
  player->LoadPosition();
  EXPECT_EQ(player->transform().Position(), (Vec3{1.5f, -2, 0}));
  player->ResetPosition();
  EXPECT_EQ(store().GetFloat("playersX3"), 0.0f);
  // Level 20 has no position keys, so saving there must leave the store without one.
  gm->Level = 20;
  player->transform().SetPosition({7, 7, 0});
  player->SavedPosition();
  EXPECT_FALSE(store().HasKey("playersX20"));
}

}  // namespace
}  // namespace hb
