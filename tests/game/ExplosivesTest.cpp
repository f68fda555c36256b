// The bomb and EMP blast, the rocket launch point, the bosses' crosshair and its explosion,
// played through their real templates and animations.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bosses/Final_Boss.hpp"
#include "bosses/MirinoExplosionScript.hpp"
#include "bosses/Mirino_Script.hpp"
#include "bosses/Turret_Boss.hpp"
#include "enemies/PointShootRazzo.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "support/GameFixture.hpp"
#include "weapons/BombScript.hpp"
#include "weapons/Bullet2.hpp"

namespace hb {
namespace {

// Shared by the blast, rocket and crosshair tests below. GoogleTest builds a fresh fixture for
// each test, so largestBlast starts at 0 and then keeps the highest value over the whole test.
class ExplosivesTest : public test::GameFixture {
 protected:
  // Both drops are set up before a level is built, because the crosshair blast tests count them by
  // these names.
  ExplosivesTest() {
    for (const char* t : {"Cuore", "WeaponRandom"}) Template(t);
  }
  // The time scale is set through a static call and so outlives the scene. A test that stops at a
  // failed ASSERT in mid-blast would otherwise leave the next one running at 0.2.
  ~ExplosivesTest() override { Time::SetTimeScale(1); }

  /// A level with the player standing at `at`, woken and at full health.
  void Ready(Vec3 at = {3, 2, 0}) {
    Build([&] { player->transform().SetPosition(at); });
    StepSeconds(0.25);
  }
  /// The player as a solid body on its layer, so bombs see its contacts.
  void Solid() {
    player->gameObject().SetLayer(8);
    player->gameObject().AddComponent<Rigidbody2D>()->constraints = kFreezeRotation;
    player->gameObject().AddComponent<CircleCollider2D>()->radius = 0.3f;
  }
  // Reports a missing template by name but still returns the null. GoogleTest's ASSERT macros
  // cannot be used in a function that returns a value.
  GameObject* Place(const char* name, Vec3 at = {}) {
    GameObject* o = scene->Instantiate(name, at, 0.0f);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  // Returns null when the object has no "Blast" child. The bomb test fetches the child this way
  // and reads it while it is still hidden.
  static GameObject* Blast(GameObject* bomb) {
    Transform* t = bomb->transform().Find("Blast");
    return t ? &t->gameObject() : nullptr;
  }
  /// Steps until the bomb is gone; returns the time scales seen after each frame, in order,
  /// without repeats, and checks the player stays immune while it lasts.
  std::vector<float> PlayOut(Handle<GameObject> bomb) {
    // The scale at the time of the call is the first entry. The EMP test calls in at 0.2 and
    // expects the list to begin there, while the bomb test calls in at 0.4 and expects no 0.2.
    std::vector<float> scales{Time::timeScale()};
    // The cap of 600 frames, ten seconds at 1/60 s each, turns a blast that does not end into a
    // failure instead of a hang. The handle goes false once the bomb is destroyed.
    for (int f = 0; f < 600 && bomb; ++f) {
      EXPECT_TRUE(player->DisattivaExpDeath) << "frame " << f;
      // Read before the step, since the step may destroy the bomb and its child with it.
      largestBlast = std::max(largestBlast, Blast(bomb.Get())->transform().LocalScale().x);
      Step();
      // Compared with the last entry only, so a scale that came back later would be listed again
      // and break the expected sequence. The scale set in the frame that removes the bomb is still
      // recorded.
      if (Time::timeScale() != scales.back()) scales.push_back(Time::timeScale());
    }
    EXPECT_FALSE(bomb) << "the blast ends by itself";
    return scales;
  }
  float largestBlast = 0;
};

TEST_F(ExplosivesTest, EmpSlowsTheGameThroughItsBlastAndKeepsThePlayerSafe) {
  Ready({3, 2, 0});
  // Held by handle because the blast removes its own object, and PlayOut needs to see that happen.
  Handle<GameObject> emp = Place("EMP");
  GameObject* blast = Blast(emp.Get());
  ASSERT_NE(blast, nullptr);
  // Taken before the first step, because the score is awarded during that step.
  int before = gm->Punteggio;
  Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f) << "slow motion from its first frame";
  // Place put the EMP at the origin, so this holds only if the EMP moved itself to the player.
  EXPECT_EQ(emp->transform().Position(), Vec3(3, 2, 0)) << "goes off where the player stands";
  EXPECT_TRUE(blast->ActiveSelf());
  EXPECT_TRUE(blast->CompareTag("Bomba"));
  EXPECT_FALSE(emp->GetComponent<BombScript>()->Explode);
  int score = gm->Punteggio - before;
  // The award varies between runs of the blast, so a range is checked here and the exact amount is
  // kept in score for the comparison at the end.
  EXPECT_GE(score, 75);
  EXPECT_LE(score, 249);
  EXPECT_EQ(store().GetInt("Punteggio"), gm->Punteggio);
  // The player's own blasts do not hurt him while it plays.
  player->OnTriggerEnter(Toucher("Explosion"));
  Step();
  EXPECT_EQ(player->Health, 3);
  EXPECT_LT(blast->transform().LocalScale().x, 0.5f) << "the blast starts small";

  // Comparing the whole list checks the order of the stages as well as their values: 0.2, 0.4,
  // 0.6, then normal speed.
  EXPECT_EQ(PlayOut(emp), (std::vector<float>{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_FLOAT_EQ(largestBlast, 1.0f) << "and grows to its full size";
  EXPECT_FALSE(player->DisattivaExpDeath);
  EXPECT_EQ(gm->Punteggio - before, score) << "scored once";
}

// Both the time scale and the player's immunity are changed by the blast and live outside it, so
// each way of ending it early has to restore both.
TEST_F(ExplosivesTest, EmpCutShortPutsTimeAndThePlayerBack) {
  // Removed by game code or hidden, early or late in the blast.
  struct Case {
    const char* how;
    int frames;  // into the blast
    bool hide;
  } cases[] = {{"removed at 0.2", 10, false}, {"removed at 0.4", 90, false}, {"hidden", 10, true}};
  for (const Case& c : cases) {
    // Each case gets its own scene. The new one is constructed before the assignment destroys the
    // old one.
    scene = std::make_unique<Scene>(engine, c.how);
    Ready();
    Handle<GameObject> emp = Place("EMP");
    Step(c.frames);
    // These two checks prove that the blast is running. Without them a blast that had not begun,
    // or was already over, would pass the checks below for the wrong reason.
    ASSERT_LT(Time::timeScale(), 1.0f) << c.how;
    ASSERT_TRUE(player->DisattivaExpDeath) << c.how;
    if (c.hide)
      emp->SetActive(false);
    else
      scene->Destroy(emp.Get());
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << c.how;
    EXPECT_FALSE(player->DisattivaExpDeath) << c.how;
    // For the hidden case this means that deactivating the EMP also gets it destroyed, not just
    // switched off.
    EXPECT_FALSE(emp) << c.how << ": a blast cut short is over";
  }
}

TEST_F(ExplosivesTest, BombGoesOffOnceWhenThePlayerWalksOntoIt) {
  // The player needs a body and a collider here, because this bomb is set off by contact and not
  // by being placed like the EMP.
  Build([&] { Solid(); });
  StepSeconds(0.25);
  Handle<GameObject> bomb = Place("Bomb", {4, 0, 0});
  GameObject* blast = Blast(bomb.Get());
  BombScript* script = bomb->GetComponent<BombScript>();
  Step(10);
  EXPECT_FALSE(blast->ActiveSelf()) << "hidden while it rests";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // The hit box is not the player.
  script->OnTriggerEnter(Toucher("PlayerHit"));
  Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  int before = gm->Punteggio;
  // The bomb rests at (4, 0), about 0.22 from this spot, so its position lies inside the player's
  // circle of radius 0.3.
  player->transform().SetPosition({3.8f, 0.1f, 0});
  Step(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  EXPECT_TRUE(blast->ActiveSelf());
  EXPECT_TRUE(player->DisattivaExpDeath);
  Vec3 p = player->transform().Position(), b = bomb->transform().Position();
  // Before the contact the two were 0.2 apart in x and 0.1 in y. A bomb that stayed in place would
  // miss the 0.05 tolerance.
  EXPECT_NEAR(b.x, p.x, 0.05f) << "moved onto the player";
  EXPECT_NEAR(b.y, p.y, 0.05f);
  int score = gm->Punteggio - before;
  EXPECT_GE(score, 75);
  EXPECT_LE(score, 249);

  // Stepping out and back in during the blast starts nothing new.
  while (Time::timeScale() < 0.3f && bomb) Step();
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.4f);
  // Hands the script the player's real collider in mid-blast. A second start would show as a scale
  // back at 0.2 or as extra score.
  script->OnTriggerEnter(*player->gameObject().GetComponent<CircleCollider2D>());
  Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
  EXPECT_EQ(gm->Punteggio - before, score);
  EXPECT_EQ(PlayOut(bomb), (std::vector<float>{0.4f, 0.6f, 1.0f}));
  EXPECT_FALSE(player->DisattivaExpDeath);
}

// Its Ready hides the one in ExplosivesTest and returns before the first frame, so a test can
// watch the launcher's start-up step by step.
class LaunchPointTest : public ExplosivesTest {
 protected:
  /// A launch point at the origin turned by 30 degrees, its muzzle one unit ahead.
  void Ready(float countdown) {
    Build([&] {
      // Twenty units away is out of range, so the countdown stands still until a test moves the
      // player.
      player->transform().SetPosition({20, 0, 0});
      GameObject* point = scene->CreateObject("Launcher");
      point->transform().SetRotation(30);
      GameObject* muzzle = scene->CreateObject("Muzzle", point);
      // Local to the turned parent: one unit along 30 degrees puts the muzzle at about (0.866,
      // 0.5) in the world.
      muzzle->transform().SetLocalPosition({1, 0, 0});
      launcher = point->AddComponent<PointShootRazzo>();
      launcher->TimeShoot = countdown;
      launcher->PosShoot = muzzle;
    });
  }
  PointShootRazzo* launcher = nullptr;
};

TEST_F(LaunchPointTest, CountsDownOnlyInRangeAndLaunchesAlongItsRotation) {
  // The extra 0.005 keeps the countdown off a frame boundary. Sixty frames of 1/60 s leave 0.005,
  // and the next frame takes it below zero, so the launch frame does not depend on rounding.
  Ready(1.005f);
  Step();
  // Drawn in the first frame, within 0.2 of TimeShoot: 1.005 - 0.2 to 1.005 + 0.2.
  float reload = launcher->Timer_;
  EXPECT_GE(reload, 0.805f);
  EXPECT_LE(reload, 1.205f);
  // Two seconds, longer than the whole countdown, so one that ran out of range would be noticed.
  Step(120);
  EXPECT_FLOAT_EQ(launcher->TimeShoot, 1.005f) << "out of range nothing counts";
  player->transform().SetPosition({9, 0, 0});  // the edge of the range counts
  Step(30);
  EXPECT_NEAR(launcher->TimeShoot, 0.505f, 1e-4);
  player->transform().SetPosition({9.05f, 0, 0});
  Step(60);
  EXPECT_NEAR(launcher->TimeShoot, 0.505f, 1e-4) << "paused where it was";
  EXPECT_EQ(Count("RazzoNemico"), 0);
  // In range again, but straight above the launcher. A rocket aimed at the player would fly at 90
  // degrees instead of the 30 checked below.
  player->transform().SetPosition({0, 6, 0});
  // Takes the countdown from 0.505 to 0.005, one frame short of the launch.
  Step(30);
  EXPECT_EQ(Count("RazzoNemico"), 0);
  Step();
  ASSERT_EQ(Count("RazzoNemico"), 1);
  EXPECT_FLOAT_EQ(launcher->TimeShoot, reload) << "reloads with the time drawn at start";
  EXPECT_FALSE(launcher->Shoot);
  GameObject* rocket = scene->FindWithTag("EnemyRazzo");
  ASSERT_NE(rocket, nullptr);
  Vec3 muzzle = launcher->PosShoot->transform().Position();
  EXPECT_NEAR(rocket->transform().Position().x, muzzle.x, 1e-4);
  EXPECT_NEAR(rocket->transform().Position().y, muzzle.y, 1e-4);
  EXPECT_NEAR(rocket->transform().Rotation(), 30.0f, 1e-3);
  Step(3);
  Vec2 v = rocket->GetComponent<Rigidbody2D>()->Velocity();
  // Speed 6 split by cos 30 and sin 30 gives about (5.196, 3).
  EXPECT_NEAR(v.x, 6 * 0.8660254f, 1e-3) << "flies along the launch point's rotation";
  EXPECT_NEAR(v.y, 6 * 0.5f, 1e-3);
}

// A single obstacle stands at x = 3 in the rocket's path, and whether the rocket passes x = 3
// tells whether it was stopped.
TEST_F(ExplosivesTest, RocketHitsThePlayerAndWallsButNotOtherEnemyShots) {
  struct Case {
    const char* what;
    int layer;  // of the thing in its way
    bool player;
    bool stops;
  } cases[] = {{"wall", 0, false, true},
               {"enemy shot on layer 15", 15, false, false},
               {"player", 8, true, true}};
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, c.what);
    Build([&] {
      if (c.player) Solid();
      // When the obstacle is not the player, he is moved to (0, 8), clear of the rocket's line
      // along y = 0.
      player->transform().SetPosition(c.player ? Vec3(3, 0, 0) : Vec3(0, 8, 0));
      if (!c.player) {
        GameObject* thing = scene->CreateObject("Thing");
        thing->SetLayer(c.layer);
        thing->transform().SetPosition({3, 0, 0});
        thing->AddComponent<Rigidbody2D>()->bodyType = BodyType::Static;
        thing->AddComponent<BoxCollider2D>()->size = {0.5f, 2};
      }
    });
    StepSeconds(0.3);
    GameObject* rocket = Place("RazzoNemico", {0, 0, 0});
    Bullet2* b = rocket->GetComponent<Bullet2>();
    // At the speed of 6 seen in the launch test a free rocket covers about six units in this time,
    // well past the obstacle. The rocket is read afterwards, so a stopped one has to last this
    // long too.
    StepSeconds(1);
    EXPECT_EQ(b->Stopped(), c.stops) << c.what;
    EXPECT_EQ(rocket->transform().Position().x < 3, c.stops) << c.what;
    if (c.player) {
      EXPECT_EQ(player->Health, 2) << "a rocket hit costs a heart";
    }
  }
}

// Both bosses exist in each test, so freeing the wrong one shows up as well as failing to free the
// right one.
class CrosshairTest : public ExplosivesTest {
 protected:
  /// A level of `level` with both bosses present; the crosshair comes from `owner` (none,
  /// the final boss or the turret boss).
  enum Owner { kNone, kFinal, kTurret };
  void Ready(int level, Owner owner, Vec3 at = {}) {
    Build([&] {
      gm->Level = level;
      player->transform().SetPosition({10, 0, 0});
      finalBoss = scene->CreateObject("FinalBoss")->AddComponent<Final_Boss>();
      turret = scene->CreateObject("Turret")->AddComponent<Turret_Boss>();
    });
    // The bosses and the player get their start-up frames before the crosshair is placed. Its
    // owner is then set before the crosshair's own first frame.
    StepSeconds(0.25);
    crosshair = Place("Mirino", at);
    script = crosshair->GetComponent<Mirino_Script>();
    // As the boss does when it places one.
    if (owner == kFinal) script->BossScript = finalBoss;
    if (owner == kTurret) script->TurretBoss = turret;
    // Both flags start true, so a boss that has been freed is the one whose flag turned false.
    finalBoss->MirinoGiaattivo = turret->MirinoGiaattivo = true;
  }
  Handle<GameObject> crosshair;
  // A plain pointer into the crosshair, to be used only while the crosshair handle is still true.
  Mirino_Script* script = nullptr;
  Handle<Final_Boss> finalBoss;
  Handle<Turret_Boss> turret;
};

TEST_F(CrosshairTest, ClosesAShareOfTheDistanceEachFrameAndDropsZ) {
  Ready(10, kFinal, {0, 0, 5});
  Step();
  Vec3 p = crosshair->transform().Position();
  EXPECT_NEAR(p.x, 10 * (3.0f / 60.0f), 1e-4) << "3 x 1/60 of the way";
  EXPECT_EQ(p.z, 0.0f);
  Step();
  // The step is a share of what is left: after 0.5 there are 9.5 to go, and 5% of that brings x to
  // 0.975.
  EXPECT_NEAR(crosshair->transform().Position().x, 0.5f + 9.5f * 0.05f, 1e-4);
  // A step that would overshoot lands on the player.
  script->Speed = 120;
  Step();
  EXPECT_NEAR(crosshair->transform().Position().x, 10.0f, 1e-4);
}

TEST_F(CrosshairTest, LocksAtItsTimerThenExplodesAndFreesItsBoss) {
  Ready(10, kFinal);
  // Set just under half a second: 29 frames make about 0.483 and 30 make 0.5, so the lock falls on
  // the thirtieth frame whatever the rounding.
  script->Timer_ = 0.495f;
  Step(29);
  EXPECT_GT(script->Speed, 0);
  Step();
  EXPECT_EQ(script->Speed, 0) << "half a second of chase";
  EXPECT_TRUE(script->Anim->GetBool("stop"));
  Vec3 locked = crosshair->transform().Position();
  // Moved after the lock, so a crosshair that still chased would leave its place.
  player->transform().SetPosition({-5, 3, 0});
  int before = gm->Punteggio;
  // The delay between lock and explosion is not fixed here. The loop waits up to two seconds and
  // checks the position on each frame.
  for (int f = 0; f < 120 && Count("Explosion_Mirino") == 0; ++f) {
    Step();
    EXPECT_EQ(crosshair->transform().Position(), locked) << "stays where it locked";
  }
  ASSERT_EQ(Count("Explosion_Mirino"), 1);
  GameObject* blast = scene->FindWithTag("ScudoExplosion");
  ASSERT_NE(blast, nullptr);
  EXPECT_NEAR(blast->transform().Position().x, locked.x, 1e-4);
  EXPECT_GE(gm->Punteggio - before, 10);
  EXPECT_LE(gm->Punteggio - before, 49);
  EXPECT_FALSE(finalBoss->MirinoGiaattivo);
  EXPECT_TRUE(turret->MirinoGiaattivo) << "not its boss";
  EXPECT_FALSE(script->Render->Enabled()) << "hidden at the explosion";
  // Still there 0.9 s after the explosion and gone by 1.1 s, which brackets the one second.
  StepSeconds(0.9);
  EXPECT_TRUE(crosshair) << "kept a second for its sound";
  StepSeconds(0.2);
  EXPECT_FALSE(crosshair);
}

// One reason for the crosshair to give up. The cause is a plain function pointer, so a lambda used
// for it cannot capture. It receives the player and both bosses and changes the one it needs.
struct GiveUpCase {
  const char* name;
  int level;
  bool final;  // placed by the final boss (else the turret boss)
  void (*cause)(PlayerMove&, Final_Boss&, Turret_Boss&);
};

class CrosshairGiveUpTest : public CrosshairTest,
                            public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(CrosshairGiveUpTest, GoesWithinATenthOfASecondAndFreesItsBoss) {
  const GiveUpCase& c = GetParam();
  Ready(c.level, c.final ? kFinal : kTurret);
  Step(10);
  c.cause(*player, *finalBoss, *turret);
  // Six frames of 1/60 s add up to 0.1 s on paper. The crosshair has to last through them and go
  // on the seventh.
  Step(6);
  EXPECT_TRUE(crosshair) << "stays until 0.1 s have passed";
  // The handle is empty in the case that destroys the final boss, so there is no flag left to
  // read.
  if (finalBoss) {
    EXPECT_EQ(finalBoss->MirinoGiaattivo, !c.final);
  }
  EXPECT_EQ(turret->MirinoGiaattivo, c.final);
  Step();
  EXPECT_FALSE(crosshair) << "gone at 0.1 s";
  EXPECT_EQ(Count("Explosion_Mirino"), 0);
}

// The final boss cases use level 10 and the turret cases level 20. Health of 0 and of -5 cover a
// boss beaten exactly and one beaten past zero. The names become part of the test names, so they
// must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Causes, CrosshairGiveUpTest,
    ::testing::Values(GiveUpCase{"PlayerDead", 10, true,
                                 [](PlayerMove& p, Final_Boss&, Turret_Boss&) { p.Health = 0; }},
                      GiveUpCase{
                          "PlayerSuspended", 10, true,
                          [](PlayerMove& p, Final_Boss&, Turret_Boss&) { p.Sospeso = true; }},
                      GiveUpCase{"FinalBossBeaten", 10, true,
                                 [](PlayerMove&, Final_Boss& b, Turret_Boss&) { b.Health = 0; }},
                      GiveUpCase{"FinalBossRemoved", 10, true,
                                 [](PlayerMove&, Final_Boss& b, Turret_Boss&) {
                                   b.scene().Destroy(&b.gameObject());
                                 }},
                      GiveUpCase{"TurretBossBeaten", 20, false,
                                 [](PlayerMove&, Final_Boss&, Turret_Boss& b) { b.Health = -5; }},
                      GiveUpCase{"PlayerDeadAtTheTurret", 20, false,
                                 [](PlayerMove& p, Final_Boss&, Turret_Boss&) { p.Health = 0; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CrosshairTest, LeavesBossesAloneWhenNoneGaveItself) {
  Ready(10, kNone);
  finalBoss->Health = 0;  // not its boss: no reason to go
  Step(10);
  EXPECT_TRUE(crosshair);
  // Called directly instead of waiting for the lock, to show that the explosion works with no
  // owner set.
  script->Explosion();
  EXPECT_EQ(Count("Explosion_Mirino"), 1) << "the rest of its work still happens";
  player->Health = 0;
  // The same seven frames as in the give-up test, far less than the second a crosshair is kept
  // after exploding, so it is the player's death that removes it.
  Step(7);
  EXPECT_FALSE(crosshair);
  EXPECT_TRUE(finalBoss->MirinoGiaattivo);
  EXPECT_TRUE(turret->MirinoGiaattivo);
}

TEST_F(ExplosivesTest, CrosshairBlastDropsAHeartOrAWeaponTheFrameAfterItAsks) {
  Ready();
  std::set<int> seen;
  // Tries seeds until all six rewards have come up. The limit stops the search if one of them
  // cannot be drawn.
  for (uint64_t seed = 1; seed < 200 && seen.size() < 6; ++seed) {
    GameObject* blast = Place("Explosion_Mirino", {2, 1, 0});
    auto* script = blast->GetComponent<MirinoExplosionScript>();
    // Drops from earlier rounds stay in the scene, so only the difference to these counts matters.
    int hearts = Count("Cuore"), weapons = Count("WeaponRandom");
    script->Spawna();
    EXPECT_EQ(Count("Cuore") + Count("WeaponRandom"), hearts + weapons) << "not before the frame";
    // Seeded between the request and the frame, because the reward is drawn in the frame that
    // follows Spawna.
    engine.rng().Seed(seed);
    Step();
    int r = script->randomRicompensa;
    EXPECT_FALSE(script->SpawnWeapon);
    // Draws 0 to 3 give a heart, 4 and 5 a weapon.
    EXPECT_EQ(Count("Cuore") - hearts, r <= 3 ? 1 : 0) << "r " << r;
    EXPECT_EQ(Count("WeaponRandom") - weapons, r >= 4 ? 1 : 0) << "r " << r;
    seen.insert(r);
    // Removed before its own animation can ask for a second drop and upset the next round's
    // counts.
    scene->Destroy(blast);
    Step();
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ExplosivesTest, CrosshairBlastAnimationDropsOnceAndRemovesIt) {
  Ready();
  Handle<GameObject> blast = Place("Explosion_Mirino", {2, 1, 0});
  StepSeconds(1);
  // The reward is random, so only the sum of both kinds is certain.
  EXPECT_EQ(Count("Cuore") + Count("WeaponRandom"), 1);
  EXPECT_FALSE(blast);
}

}  // namespace
}  // namespace hb
