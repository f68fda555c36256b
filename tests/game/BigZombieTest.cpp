// The giant zombie as its template builds it: what it does at each distance from the player,
// its heavy shot, what hurts it, its arrival and what its death does.
#include <cmath>
#include <set>
#include <string>

#include "bosses/New_BigZomby.hpp"
#include "enemies/AnimationDext.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/Image.hpp"
#include "game/names/TemplateNames.hpp"
#include "support/GameFixture.hpp"
#include "support/MapRun.hpp"

namespace hb {
namespace big_zombie_test {

/// Stands in for the arena's controller where the arena is not built in: it counts the end
/// and schedules the end screen as the arena does.
class ArenaEndProbe : public Component {
 public:
  static void Describe(ComponentInfo<ArenaEndProbe>& info) {
    info.field("Ends", &ArenaEndProbe::Ends)
        .op("ENDArena", &ArenaEndProbe::ENDArena)
        .op("End", &ArenaEndProbe::End);
  }
  int Ends = 0;
  void ENDArena() {
    ++Ends;
    Invoke("End", 5.0f);
  }
  void End() {}
};

constexpr std::string_view kArena = "ArenaScript";
constexpr float kArrival = 3.1f;  // seconds until it follows, and a little more

class BigZombieTest : public test::GameFixture {
 protected:
  BigZombieTest() {
    if (!ComponentRegistry::Global().Find(kArena))
      ComponentRegistry::Global().Add<ArenaEndProbe>(std::string(kArena));
  }

  /// The player far away, a follow camera, the arena's controller and the giant at the origin.
  void Ready() {
    Build([&] {
      player->transform().SetPosition({100, 0, 0});
      camera = scene->CreateObject("Camera")->AddComponent<FollowCamera>();
      camera->Follow = &player->gameObject();
      arena = scene->CreateObject("Arena")->AddComponent(kArena);
    });
    GameObject* g = scene->Instantiate(TemplateNames::BigZombie, {0, 0, 0}, 0);
    ASSERT_NE(g, nullptr);
    giant = g->GetComponent<New_BigZomby>();
    ASSERT_NE(giant, nullptr);
    relay = g->transform().Find("GFX")->gameObject().GetComponent<AnimationDext>();
    ASSERT_NE(relay, nullptr);
    giant->DistanzaAttacco = 2;
    giant->DistanzaShoot = 7;
    giant->DistanzaLook = 12;
    Step();
  }
  /// Past the arrival, with the player still out of reach.
  void ReadyAndArrived() {
    Ready();
    StepSeconds(kArrival);
  }
  void PlayerAt(float x) { player->transform().SetPosition({x, 0, 0}); }
  Animator& Body() { return *giant->anim; }
  bool CanMove() { return giant->aiPath->canMove; }
  int Shots() { return Count("EnemyShotE10"); }
  void Collide(const char* tag) {
    Collision2D c;
    c.collider = &Toucher(tag);
    giant->OnCollisionEnter(c);
  }
  int ArenaEnds() {
    auto* probe = dynamic_cast<ArenaEndProbe*>(arena);
    return probe ? probe->Ends : (arena->IsInvoking("End") ? 1 : 0);
  }

  New_BigZomby* giant = nullptr;
  AnimationDext* relay = nullptr;
  FollowCamera* camera = nullptr;
  Component* arena = nullptr;
};

TEST_F(BigZombieTest, WhatItDoesDependsOnHowFarThePlayerStands) {
  enum Does { Strikes, Shoots, Walks, Stands };
  struct Case {
    float d;  // attack 2, shooting band (6, 7], look 12
    Does does;
  } cases[] = {
      {1.0f, Strikes}, {2.0f, Strikes}, {2.5f, Walks}, {6.0f, Walks},  {6.5f, Shoots},
      {7.0f, Shoots},  {7.2f, Walks},   {11.f, Walks}, {12.f, Stands}, {20.f, Stands},
  };
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Test");
    ReadyAndArrived();
    ASSERT_FALSE(CanMove()) << "it waits while the player is out of sight";
    PlayerAt(c.d);
    Step();
    const std::string at = "at " + std::to_string(c.d);
    const bool strikes = Body().IsInState("Attack1") || Body().IsInState("Attack2");
    EXPECT_EQ(strikes, c.does == Strikes) << at;
    EXPECT_EQ(giant->Attack, c.does != Strikes) << at;
    EXPECT_EQ(giant->Shoot, c.does == Shoots) << at;
    EXPECT_EQ(Body().IsInState("Shoot"), c.does == Shoots) << at;
    // An attack's animation holds it still from its first frame.
    EXPECT_EQ(CanMove(), c.does == Walks) << at;
  }
}

TEST_F(BigZombieTest, ASwingStartsOnlyAfterTheAnimationReleasedTheLastOneAndBothAreDrawn) {
  ReadyAndArrived();
  PlayerAt(1);
  int swings = 0;
  bool armed = giant->Attack;
  for (int i = 0; i < 5 * 60; ++i) {
    Step();
    if (armed && !giant->Attack) ++swings;
    armed = giant->Attack;
  }
  EXPECT_GE(swings, 4) << "each swing's end lets the next one come";
  EXPECT_LE(swings, 6);

  // Without the animation nothing releases it: one swing, however long the player stays.
  Body().SetEnabled(false);
  StepSeconds(1.2);
  ASSERT_FALSE(giant->Attack);
  const int drawnBefore = giant->randomizza;
  StepSeconds(2);
  EXPECT_FALSE(giant->Attack);
  EXPECT_EQ(giant->randomizza, drawnBefore);
  std::set<int> drawn;
  for (int i = 0; i < 60; ++i) {
    relay->StartBigZ();
    EXPECT_TRUE(CanMove());
    Step();
    EXPECT_FALSE(giant->Attack) << "the release starts the next swing at once";
    drawn.insert(giant->randomizza);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1})) << "both attacks come";
}

TEST_F(BigZombieTest, AtTheEdgeOfItsReachItStandsAndSpitsOneHeavyShotPerStop) {
  ReadyAndArrived();
  PlayerAt(7);
  Step();
  ASSERT_TRUE(giant->Shoot);
  EXPECT_EQ(Shots(), 0) << "the glob leaves with the spit's frame, not at once";
  for (int i = 0; i < 60 && Shots() == 0; ++i) Step();
  ASSERT_EQ(Shots(), 1);
  GameObject* shot = nullptr;
  for (auto& o : scene->Objects())
    if (o->Name() == "EnemyShotE10") shot = o.get();
  const Vec3 muzzle = relay->ShootPosBigZ->transform().Position();
  // Placed at the mouth, turned toward the player (the muzzle follows him all the time).
  EXPECT_NEAR(shot->transform().Position().x, muzzle.x, 0.3f);
  EXPECT_NEAR(shot->transform().Position().y, muzzle.y, 0.3f);
  const float toPlayer = std::atan2(-muzzle.y, 7 - muzzle.x) * 57.29578f;
  EXPECT_NEAR(shot->transform().Rotation(), toPlayer, 3.0f);
  AudioSource* voice = relay->SoundStep.Get();
  EXPECT_EQ(voice->clip, relay->Sound[2]) << "the spit's sound";
  EXPECT_FLOAT_EQ(voice->volume, 0.5f);
  EXPECT_FALSE(CanMove()) << "it stands while it shoots";
  StepSeconds(0.6);
  EXPECT_EQ(Shots(), 1) << "one glob per stop";
  // The stop ends after its time; the player still at the edge gets the next one.
  StepSeconds(0.4);
  EXPECT_TRUE(CanMove() || giant->Shoot);
  StepSeconds(1.0);
  EXPECT_EQ(Shots(), 2);
}

TEST_F(BigZombieTest, ProjectilesTakeTheirDamageAndBlastsOnlyScratchIt) {
  struct Case {
    const char* tag;
    bool trigger;
    float loses;  // with Danno 1 and a boss damage of 0.7
    bool pause;
  } cases[] = {
      {"Bullet", false, 1 + 0.7f, true}, {"BulletAltri", false, 1 + 25, true},
      {"Explosion", true, 10, false},    {"Bomba", true, 10, false},
      {"collOctoEx", true, 0, false},    {"collOcto", true, 0, false},
      {"Player", true, 0, false},
  };
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Test");
    Ready();
    giant->Health = 500;
    giant->Danno = 1;
    gm->DannoBoss = 0.7f;
    if (c.trigger)
      giant->OnTriggerEnter(Toucher(c.tag));
    else
      Collide(c.tag);
    EXPECT_NEAR(500 - giant->Health, c.loses, 1e-3f) << c.tag;
    EXPECT_EQ(giant->Colpito, c.pause) << c.tag;
    Step();
    EXPECT_NEAR(giant->HelthBar->FillAmount(), 1.0f, 1e-6f) << c.tag << ": above 100 it shows full";
    StepSeconds(0.55);
    EXPECT_FALSE(giant->Colpito) << c.tag;
  }
  // The bar shows what is left of 100.
  giant->Health = 40;
  Step();
  EXPECT_NEAR(giant->HelthBar->FillAmount(), 0.4f, 1e-6f);
}

TEST_F(BigZombieTest, ItsDeathCountsOneZombieHoldsThePlayerShowsTheBodyAndEndsTheArena) {
  ReadyAndArrived();
  giant->Health = 1;
  gm->DannoBoss = 0.7f;
  Collide("Bullet");
  giant->OnTriggerEnter(Toucher("Explosion"));  // two hits in the frame of death
  Step();
  EXPECT_FALSE(giant->Vivo);
  EXPECT_FALSE(giant->ZombieAttivo);
  EXPECT_EQ(gm->EnemyConteggio, 1);
  EXPECT_EQ(gm->zombi, 1) << "a zombie kill";
  EXPECT_EQ(ArenaEnds(), 1);
  EXPECT_TRUE(player->StopPlayer) << "the player is held";
  EXPECT_EQ(camera->Follow.Get(), &giant->gameObject()) << "the camera looks at the giant";
  EXPECT_FALSE(giant->Coll->Enabled());
  EXPECT_FALSE(CanMove());
  EXPECT_EQ(giant->EnemyMark.Get(), nullptr) << "no longer a target";
  StepSeconds(0.2);
  EXPECT_TRUE(Body().IsInState("Death"));
  EXPECT_FALSE(giant->GambeAnim->gameObject().ActiveSelf()) << "the legs fall with the body";
  StepSeconds(1.0);
  EXPECT_EQ(camera->Follow.Get(), nullptr) << "a second later the camera stays where it is";
  EXPECT_TRUE(scene->Find("BigZombie")) << "the body stays until the arena's end";
  giant->OnTriggerEnter(Toucher("Explosion"));
  Step();
  EXPECT_EQ(gm->EnemyConteggio, 1) << "no second death";
  EXPECT_EQ(ArenaEnds(), 1);
}

TEST_F(BigZombieTest, WhenThePlayerDiesItPlaysDeadAndCountsNothing) {
  ReadyAndArrived();
  PlayerAt(4);
  Step();
  player->Health = 0;
  Step();
  EXPECT_FALSE(giant->Vivo);
  EXPECT_FALSE(giant->Coll->Enabled());
  EXPECT_FALSE(CanMove());
  EXPECT_EQ(gm->EnemyConteggio, 0);
  EXPECT_EQ(gm->zombi, 0);
  EXPECT_EQ(ArenaEnds(), 0);
  StepSeconds(0.2);
  EXPECT_TRUE(Body().IsInState("Death"));
}

TEST_F(BigZombieTest, TheFinaleBeamBringsItInAndItFollowsThreeSecondsLater) {
  Build([&] {
    player->transform().SetPosition({9, 4, 0});
    scene->CreateObject("PlayerHit", &player->gameObject())->SetTag("PlayerHit");
  });
  scene->Instantiate(TemplateNames::TeleportBigZombie, {3, 4, 0}, 0);
  StepSeconds(0.5);
  GameObject* g = scene->Find("BigZombie");
  ASSERT_NE(g, nullptr) << "placed at the beam's flash";
  EXPECT_FLOAT_EQ(g->transform().Position().x, 3);
  EXPECT_FLOAT_EQ(g->transform().Position().y, 4);
  giant = g->GetComponent<New_BigZomby>();
  EXPECT_TRUE(giant->anim->IsInState("Arrive"));
  EXPECT_FALSE(giant->DestinationZombi->Enabled());
  StepSeconds(0.5);
  EXPECT_EQ(scene->Find("TeleportBig_Zombie"), nullptr) << "the beam is gone";
  StepSeconds(2.2);
  EXPECT_NEAR(g->transform().Position().x, 3, 0.05f) << "it stands where it landed";
  EXPECT_FALSE(giant->DestinationZombi->Enabled());
  StepSeconds(1.5);
  EXPECT_TRUE(giant->DestinationZombi->Enabled()) << "3 s after it landed it comes";
  EXPECT_GT(g->transform().Position().x, 3.5f);
}

// The whole fight on a small hall, with the real player and every asset: nothing the giant
// needs (sprites, sounds, animation parameters, relay operations) may be missing, or the run
// logs a warning and fails.
TEST(BigZombieHall, ItLandsComesOnSpitsAtTheEdgeOfItsReachAndStrikesWhenThePlayerComesClose) {
  test::MapRun run("BigZombieHall",
                   std::filesystem::path(HB_TEST_DATA_DIR) / "scenes" / "BigZombieArena.tmj");
  ASSERT_TRUE(run.loaded);
  bool landed = false, spat = false, struck = false;
  for (int frame = 0; frame < 10 * 60; ++frame) {
    run.Run(1.0 / 60.0);
    GameObject* g = run.scene().Find("BigZombie");
    if (!g) continue;
    landed = true;
    const bool wasSpat = spat;
    for (auto& o : run.scene().Objects()) spat = spat || o->Name() == "EnemyShotE10";
    // Once it spat, the player steps up to it (a player who stays at the edge of its reach is
    // spat at again and again).
    if (spat && !wasSpat) {
      const Vec3 at = g->transform().Position();
      run.scene().FindWithTag("Player")->transform().SetPosition({at.x - 3.5f, at.y, 0});
    }
    Animator* body = g->GetComponent<New_BigZomby>()->anim.Get();
    struck = struck || body->IsInState("Attack1") || body->IsInState("Attack2");
  }
  EXPECT_TRUE(landed);
  EXPECT_TRUE(spat);
  EXPECT_TRUE(struck);
}

}  // namespace big_zombie_test
}  // namespace hb
