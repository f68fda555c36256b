/*
 * Checks how enemies take damage, die, wake, chase, fire, leave drops and get removed. Ready
 * builds the scene around a player at the origin and runs one frame, so the objects have started
 * before a test acts on them. Most tests then call the collision, trigger or relay methods
 * directly instead of waiting for physics or an animation. Health changes within the call, but
 * death and its effects come in a later frame, so a Step has to stand between the last hit and any
 * check on them.
 */
#include <string>
#include <string_view>

#include "enemies/Ai_Zombie.hpp"
#include "enemies/AnimationDext.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/Enemy_Ai_WitchPath.hpp"
#include "enemies/RobotAnimationScript.hpp"
#include "enemies/ZomieEatCollider.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/nav/NavSystem.hpp"
#include "engine/nav/Seeker.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

// Both enemy kinds are assembled here from the same parts, so a test can put them through the same
// hits as EnemyLife. The default spot at x = 20 is out of reach of a player at the origin, which
// keeps an enemy still until a test moves one of them.
class EnemyTest : public test::GameFixture {
 protected:
  /// The parts every enemy has: body, collider, agent, a bar and a target mark.
  template <class T>
  T* MakeEnemy(const char* name, Vec2 at) {
    GameObject* root = scene->CreateObject(name);
    root->transform().SetPosition({at.x, at.y, 0});
    root->AddComponent<Rigidbody2D>();
    root->AddComponent<BoxCollider2D>();
    auto* agent = root->AddComponent<AIPath>();
    // The script is added after the body, collider and agent it works with. Its Coll field is not
    // filled in here, although tests read it, so the script has to find the collider by itself.
    T* enemy = root->AddComponent<T>();
    enemy->aiPath = agent;
    enemy->Nemico = root;
    GameObject* bar = scene->CreateObject("Bar", root);
    enemy->HelthBarGameobject = bar;
    enemy->HelthBar = scene->CreateObject("Fill", bar)->AddComponent<Image>();
    GameObject* mark = scene->CreateObject("Mark", root);
    mark->SetTag("Enemy");
    enemy->EnemyMark = mark;
    return enemy;
  }
  Ai_Zombie* Zombie(Vec2 at = {20, 0}, bool awake = true) {
    auto* z = MakeEnemy<Ai_Zombie>("Zombie", at);
    z->ZombieAttivo = awake;
    // The zombie notices a player less than 8 units away, and a dormant one is made by passing
    // false for awake.
    z->DistanzaLook = 8;
    z->DistanzaAttacco = 1;
    return z;
  }
  Enemy_Ai_WitchPath* Robot(Vec2 at = {20, 0}) {
    auto* r = MakeEnemy<Enemy_Ai_WitchPath>("Robot", at);
    r->Robot = true;
    r->DistanzaInizioInseguimento = 10;
    r->DistanzaAttacco = 6;
    r->TempoSparo = 1;
    auto* setter = r->gameObject().template AddComponent<AIDestinationSetter>();
    r->Destinazione = setter;
    GameObject* home = scene->CreateObject("Home");
    // Home is a separate object at the robot's starting point, not a child, so it stays put while
    // the robot chases and gives it a place to walk back to.
    home->transform().SetPosition({at.x, at.y, 0});
    r->Destination = home;
    return r;
  }
  /// The scene with a player (and his hit box) at the origin.
  template <class F>
  void Ready(F&& place) {
    Build([&] {
      GameObject* hit = scene->CreateObject("PlayerHit", &player->gameObject());
      hit->SetTag("PlayerHit");
      place();
    });
    // Templates are set up for what the enemies and relays spawn, so that tests can count the
    // copies by name.
    for (const char* t : {"Coin", "Cuore", "Blood", "EnemyBullet", "EnemyBulletL"}) Template(t);
    Step();
  }
  void MovePlayer(Vec2 to) { player->transform().SetPosition({to.x, to.y, 0}); }
  // Calls the handler with only the collider filled in, so the hit depends on the tag alone and
  // needs no real contact between bodies.
  void Collide(EnemyLife& e, const char* tag) {
    Collision2D c;
    c.collider = &Toucher(tag);
    e.OnCollisionEnter(c);
  }
};

TEST_F(EnemyTest, HitTableForZombiesAndPathEnemies) {
  // The expected losses are per enemy kind because the kinds differ: collOcto takes 100 from a
  // robot and nothing from a zombie, and BulletAltri takes 60 from a zombie but 55 from a robot.
  struct Case {
    const char* tag;
    bool trigger;
    float zombieLoses, robotLoses;
    bool pause;  // projectiles start the half-second hit pause
  } cases[] = {
      {"Bullet", false, 35 + 5, 35 + 5, true},  // the weapon does 5 a hit
      {"BulletAltri", false, 35 + 25, 35 + 20, true},
      {"Explosion", true, 100, 100, false},
      {"Bomba", true, 100, 100, false},
      {"collOctoEx", true, 100, 100, false},
      {"collOcto", true, 0, 100, false},
      {"Player", true, 0, 0, false},
  };
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Test");
    Ai_Zombie* z = nullptr;
    Enemy_Ai_WitchPath* r = nullptr;
    Ready([&] {
      z = Zombie();
      r = Robot({-20, 0});
      z->Health = r->Health = 500;  // nothing dies here
    });
    gm->DannoArma = 5;
    // The casts give the braced list a single element type. Without them the two pointer types
    // differ and the loop would not compile.
    for (EnemyLife* e : {static_cast<EnemyLife*>(z), static_cast<EnemyLife*>(r)}) {
      if (c.trigger)
        e->OnTriggerEnter(Toucher(c.tag));
      else
        Collide(*e, c.tag);
    }
    EXPECT_EQ(500 - z->Health, c.zombieLoses) << c.tag;
    EXPECT_EQ(500 - r->Health, c.robotLoses) << c.tag;
    if (c.zombieLoses > 0) {
      EXPECT_TRUE(z->HelthBarGameobject->ActiveSelf()) << c.tag;
    }
    EXPECT_EQ(z->Colpito, c.pause) << c.tag;
    // Slightly more than half a second, so the pause has surely run out whatever frame it ends on.
    StepSeconds(0.55);
    EXPECT_FALSE(z->Colpito) << c.tag << ": the pause lasts half a second";
  }
}

// The hit that brings an enemy to exactly 0 kills it; one that leaves 1 does not.
TEST_F(EnemyTest, TheLastHitKillsAtExactlyZeroAndOneLifeLeftKeepsItGoing) {
  struct Case {
    const char* tag;
    float health, weapon;  // the enemy's life and the active weapon's damage
    int hits;
    float left;
  } cases[] = {
      {"Bullet", 100, 15, 2, 0},    // two hits of 50 on 100
      {"Bullet", 101, 15, 2, 1},    // the same on 101
      {"Bullet", 120, 5, 3, 0},     // three of 40 on 120: the basic weapon with the hit bonus
      {"Explosion", 100, 0, 1, 0},  // a blast takes 100
      {"Explosion", 101, 0, 1, 1},
  };
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Test");
    Ai_Zombie* z = nullptr;
    Enemy_Ai_WitchPath* r = nullptr;
    Ready([&] {
      z = Zombie();
      r = Robot({-20, 0});
      z->Health = r->Health = c.health;
    });
    gm->DannoArma = c.weapon;
    for (EnemyLife* e : {static_cast<EnemyLife*>(z), static_cast<EnemyLife*>(r)}) {
      for (int i = 0; i < c.hits; ++i) {
        // The tag is a plain character pointer, so it is wrapped to compare the text and not the
        // addresses.
        if (std::string_view(c.tag) == "Bullet")
          Collide(*e, c.tag);
        else
          e->OnTriggerEnter(Toucher(c.tag));
      }
    }
    // The hits have only lowered Health so far; these frames let both enemies notice it and die,
    // or carry on.
    Step(2);
    const bool dies = c.left <= 0;
    for (EnemyLife* e : {static_cast<EnemyLife*>(z), static_cast<EnemyLife*>(r)}) {
      EXPECT_EQ(e->Health, c.left) << c.tag << " on " << c.health;
      EXPECT_EQ(e->Vivo, !dies) << c.tag << " on " << c.health;
      EXPECT_EQ(e->Coll->Enabled(), !dies) << c.tag << " on " << c.health;
    }
    // The zombie and the robot take the same hits and share one counter, so a deadly case adds
    // exactly 2.
    EXPECT_EQ(gm->EnemyConteggio, dies ? 2 : 0) << c.tag << " on " << c.health;
  }
}

TEST_F(EnemyTest, TwoBlastsInOneFrameKillOnceAndCountOnce) {
  Ai_Zombie* z = nullptr;
  Ready([&] { z = Zombie(); });
  z->OnTriggerEnter(Toucher("Explosion"));
  z->OnTriggerEnter(Toucher("Explosion"));
  // Health is not held at zero: 100 less two blasts of 100 is -100. Neither call kills by itself,
  // so the frames that follow see one dead enemy and count it once.
  EXPECT_EQ(z->Health, -100);
  Step(3);
  EXPECT_FALSE(z->Vivo);
  EXPECT_EQ(gm->EnemyConteggio, 1);
  EXPECT_EQ(gm->zombi, 1) << "a zombie counts toward the zombie achievements";
  EXPECT_FALSE(z->Coll->Enabled());
  EXPECT_FALSE(z->aiPath->canMove);
  EXPECT_TRUE(z->EnemyMark.Get() == nullptr) << "no longer a target";
  EXPECT_TRUE(z->HelthBarGameobject.Get() == nullptr) << "a zombie's bar is removed";
  // The enemy is already dead, and a further blast must not start a second death or raise the
  // count.
  z->OnTriggerEnter(Toucher("Explosion"));
  Step();
  EXPECT_EQ(gm->EnemyConteggio, 1) << "no second death";
}

TEST_F(EnemyTest, AnUncountedEnemyDiesWithoutCounting) {
  Enemy_Ai_WitchPath* r = nullptr;
  Ready([&] {
    r = Robot();
    // Here morto only decides whether the death is counted. Whether the enemy is alive is held in
    // Vivo, which still turns false.
    r->morto = false;
  });
  r->OnTriggerEnter(Toucher("Bomba"));
  Step();
  EXPECT_FALSE(r->Vivo);
  EXPECT_EQ(gm->EnemyConteggio, 0);
  EXPECT_FALSE(r->HelthBarGameobject->ActiveSelf()) << "a robot's bar is hidden";
}

TEST_F(EnemyTest, DormantZombieWakesOnceOnlyHalfASecondAfterThePlayerEnters) {
  Ai_Zombie* z = nullptr;
  ZomieEatCollider* zone = nullptr;
  Ready([&] {
    z = Zombie({3, 0}, false);
    zone = scene->CreateObject("Zone")->AddComponent<ZomieEatCollider>();
    zone->ZombieScript = z;
  });
  EXPECT_FALSE(z->Coll->Enabled()) << "a dormant zombie cannot be hit";
  zone->OnTriggerEnter(Toucher("Player"));
  // The checks fall at 0.4 s and 0.6 s, on either side of the half-second delay. The collider
  // comes on together with the zombie, so it cannot be hit before it is awake.
  StepSeconds(0.4);
  EXPECT_FALSE(z->ZombieAttivo);
  EXPECT_FALSE(z->Coll->Enabled());
  StepSeconds(0.2);
  EXPECT_TRUE(z->ZombieAttivo);
  EXPECT_TRUE(z->Coll->Enabled());
}

TEST_F(EnemyTest, ZombieChasesWithinItsLookDistanceAndStandsAtIt) {
  Ai_Zombie* z = nullptr;
  Ready([&] { z = Zombie({20, 0}); });
  // The zombie stands at 20 and looks 8 units far. A player at 12 is exactly 8 away and is
  // ignored, while one at 12.5 is 7.5 away and is chased. The bar needs him closer still: it is
  // off at 7 units and on at 5.
  struct Case {
    float playerX;
    bool moves, bar;
  } cases[] = {{0, false, false},
               {13, true, false},
               {15, true, true},
               {12, false, false},
               {12.5f, true, false}};
  for (const Case& c : cases) {
    MovePlayer({c.playerX, 0});
    // The position and the bar are put back for each case, and Path is called directly, so no
    // frame can move the zombie off the distance being tested.
    z->transform().SetPosition({20, 0, 0});
    z->HelthBarGameobject->SetActive(false);
    z->Path();
    EXPECT_EQ(z->aiPath->canMove, c.moves) << "player at " << c.playerX;
    EXPECT_EQ(z->HelthBarGameobject->ActiveSelf(), c.bar) << "player at " << c.playerX;
  }
}

TEST_F(EnemyTest, RobotChasesThenWalksHomeAndFiresOnItsInterval) {
  Enemy_Ai_WitchPath* r = nullptr;
  Ready([&] { r = Robot({20, 0}); });
  MovePlayer({15, 0});  // within the chase distance and the attack distance
  Step();
  EXPECT_TRUE(r->aiPath->canMove);
  EXPECT_EQ(r->Destinazione->target.Get(), &player->gameObject());
  // The full second is still there after the frame that fired, so the countdown is not lowered in
  // the frame that sets it.
  EXPECT_NEAR(r->TimeShoot, 1.0f, 1e-4) << "a countdown at 0 fires at once, then waits";
  StepSeconds(0.5);
  EXPECT_NEAR(r->TimeShoot, 0.5f, 0.02f);
  MovePlayer({-20, 0});
  // The chase has moved the robot, so it is put back at its start. The player is now 40 units
  // away, far outside the chase distance of 10.
  r->transform().SetPosition({20, 0, 0});
  Step();
  EXPECT_EQ(r->Destinazione->target.Get(), r->Destination.Get()) << "out of reach he goes home";
  EXPECT_TRUE(r->aiPath->canMove) << "and keeps moving to get there";
  // Read only after the frame in which the robot lost the player, so the time that ran while he
  // was in range is not mistaken for a failed pause.
  const float paused = r->TimeShoot;
  StepSeconds(0.5);
  EXPECT_EQ(r->TimeShoot, paused) << "out of range the countdown pauses";
}

TEST_F(EnemyTest, ADroidNeverFires) {
  Enemy_Ai_WitchPath* r = nullptr;
  Ready([&] {
    r = Robot({20, 0});
    r->Droide = true;
  });
  // Three units is well inside the attack distance of 6, so a robot would have fired and set its
  // countdown. For the droid it stays at 0 the whole second.
  MovePlayer({17, 0});
  StepSeconds(1);
  EXPECT_EQ(r->TimeShoot, 0.0f);
}

TEST_F(EnemyTest, RobotRelayFiresNothingDuringTheHitPauseOrAfterDeath) {
  Enemy_Ai_WitchPath* r = nullptr;
  RobotAnimationScript* relay = nullptr;
  Ready([&] {
    r = Robot();
    relay = scene->CreateObject("GFX", &r->gameObject())->AddComponent<RobotAnimationScript>();
    relay->EnemyScript = r;
    relay->pointShoot = scene->CreateObject("Muzzle", &relay->gameObject());
  });
  // The relay asks the robot's state on each call. The first call fires, the one during the pause
  // adds nothing, the one after 0.6 s brings the total to 2, and the one after death leaves it
  // there.
  relay->Shoot();
  EXPECT_EQ(Count("EnemyBulletL"), 1);
  Collide(*r, "Bullet");
  relay->Shoot();
  EXPECT_EQ(Count("EnemyBulletL"), 1) << "hit in the last half second";
  StepSeconds(0.6);
  relay->Shoot();
  EXPECT_EQ(Count("EnemyBulletL"), 2);
  r->OnTriggerEnter(Toucher("Bomba"));
  Step();
  relay->Shoot();
  EXPECT_EQ(Count("EnemyBulletL"), 2) << "the dead fire nothing";
}

TEST_F(EnemyTest, DeathDropIsACoinAtFullHealthAndOneItemOneUnitAway) {
  AnimationDext* relay = nullptr;
  Ready([&] {
    GameObject* o = scene->CreateObject("Corpse");
    // The corpse lies away from the origin, so the distance check below proves that drops are
    // placed around it and not around the world's centre.
    o->transform().SetPosition({3, 4, 0});
    relay = o->AddComponent<AnimationDext>();
  });
  for (int i = 0; i < 20; ++i) relay->SpwnObject();
  EXPECT_EQ(Count("Coin"), 20);
  EXPECT_EQ(Count("Cuore"), 0);
  EXPECT_EQ(Count("Blood"), 20) << "the zombie relay leaves blood";
  for (auto& o : scene->Objects()) {
    if (o->Name() != "Coin") continue;
    const Vec3 at = o->transform().Position();
    EXPECT_NEAR(Vec2::Distance({at.x, at.y}, {3, 4}), 1.0f, 1e-4);
  }
  player->Health = 1;
  for (int i = 0; i < 40; ++i) relay->SpwnObject();
  // About 20 hearts are expected from 40 draws, so asking for more than 5 leaves wide room for
  // chance. The sum below is exact: 20 drops at full health and 40 when hurt, one item each.
  EXPECT_GT(Count("Cuore"), 5) << "a hurt player gets hearts about half the time";
  EXPECT_EQ(Count("Coin") + Count("Cuore"), 60) << "never both";
}

TEST_F(EnemyTest, RemovalWaitsForTheRelaysDelay) {
  AnimationDext* relay = nullptr;
  Ready([&] {
    relay = scene->CreateObject("Corpse")->AddComponent<AnimationDext>();
    relay->TempoDistruzione = 2;
  });
  relay->Dext();
  // The checks at 1.9 s and 2.1 s close in on the delay of 2 s set above.
  StepSeconds(1.9);
  EXPECT_EQ(Count("Corpse"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(Count("Corpse"), 0);
}

TEST_F(EnemyTest, SimpleFollowerAsksTwiceASecondNeverTwiceAtOnceAndPushesAlongItsPath) {
  EnemyAI* ai = nullptr;
  Ready([&] {
    GameObject* o = scene->CreateObject("Follower");
    o->transform().SetPosition({6, 0, 0});
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<Seeker>();
    ai = o->AddComponent<EnemyAI>();
    ai->nexwaypointDistance = 0.5f;
  });
  // The counter is a running total, so searches made before the window are subtracted. One second
  // holds two requests half a second apart, or three if both edges of the window catch one.
  const uint64_t first = scene->nav().TotalSearches();
  StepSeconds(1.0);
  const uint64_t searched = scene->nav().TotalSearches() - first;
  EXPECT_GE(searched, 2u);
  EXPECT_LE(searched, 3u) << "one request every half second";
  EXPECT_LT(ai->rb->Position().x, 5.5f) << "pushed toward the player at the origin";
  EXPECT_LT(ai->rb->Velocity().x, 0.0f);
  const size_t kept = ai->patch.vectorPath.size();
  // The old path must hold points first; otherwise the comparison after the failed search would
  // pass with nothing kept.
  ASSERT_GT(kept, 0u);
  ai->OnPathComplete(Path{.error = true});
  EXPECT_EQ(ai->patch.vectorPath.size(), kept) << "a failed search keeps the old path";
}

}  // namespace
}  // namespace hb
