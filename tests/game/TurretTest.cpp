// Turrets and security cameras: switching on and arming, the fire interval, the distance band,
// hits and death; the camera's sighting, volleys, third gun and alarm hold.
#include <algorithm>
#include <string>

#include "effects/SimpleFlash.hpp"
#include "enemies/ColliderVideocamera.hpp"
#include "enemies/TurretScript.hpp"
#include "enemies/VideoCameraScript.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

/// Placeholder E-shots, so the shots placed can be counted by name.
class ShooterFixture : public test::GameFixture {
 protected:
  void ShotTemplates() {
    for (int i = 1; i <= 6; ++i) Template("Bullet/E" + std::to_string(i));
    Template("ExplosionGreen");
  }
  // Adds the live counts of the six names, so a test need not know which kind a gun drew.
  int Shots() const {
    int n = 0;
    for (int i = 1; i <= 6; ++i) n += Count("Bullet/E" + std::to_string(i));
    return n;
  }
  /// Shots standing at a point (each is placed at its fire point and never moves).
  int ShotsAt(const GameObject* point) const {
    // Exact comparison of floats works here because a placed shot keeps the very position it was
    // given. It needs the fire point to hold still too: once a head or gun turns, its muzzle moves
    // away from the shots already placed and they no longer count.
    int n = 0;
    for (auto& o : scene->Objects())
      if (o->Name().starts_with("Bullet/E") && !o->IsBeingDestroyed() &&
          o->transform().Position().x == point->transform().Position().x &&
          o->transform().Position().y == point->transform().Position().y)
        ++n;
    return n;
  }
  // The parent is set before the local position, so the offset is measured from the parent. The
  // turret's muzzle at (0.6, 0) under a head at (0, 0.2) therefore stands at (0.6, 0.2) while the
  // head is unturned.
  GameObject* Child(GameObject* parent, const std::string& name, Vec3 local) {
    GameObject* o = scene->CreateObject(name);
    o->transform().SetParent(&parent->transform());
    o->transform().SetLocalPosition(local);
    return o;
  }
};

// The turret here is put together by hand without a collider, so tests call its trigger and
// collision handlers themselves. What the physics would deliver is covered by the template test
// further down.
class TurretTest : public ShooterFixture {
 protected:
  /// A turret at the origin, the player's hit box `distance` to the right, the player inside
  /// the zone; `extra` sets fields before anything wakes.
  template <class F>
  void Ready(float distance, F&& extra) {
    Build([&] {
      hitBox = scene->CreateObject("HitBox");
      hitBox->SetTag("PlayerHit");
      hitBox->transform().SetPosition({distance, 0, 0});
      GameObject* t = scene->CreateObject("Turret");
      t->SetTag("Enemy");
      body = t;
      t->AddComponent<SpriteRenderer>();
      flash = t->AddComponent<SimpleFlash>();
      turret = t->AddComponent<TurretScript>();
      head = Child(t, "Head", {0, 0.2f, 0});
      headSprite = head->AddComponent<SpriteRenderer>();
      muzzle = Child(head, "Muzzle", {0.6f, 0, 0});
      aim = Child(t, "Aim", {1, 0, 0});
      bar = Child(t, "Bar", {0, 1, 0});
      wreck = scene->CreateObject("Wreck")->AddComponent<SpriteRenderer>();
      turret->PointFollow = aim;
      turret->SpeedRotation = 0;  // heads hold still, so shots can be found at the muzzle
      turret->PointShoot = muzzle;
      turret->TimeShoot = 0.5f;
      turret->Torretta = head;
      turret->SpriteTorretta = headSprite;
      turret->TorrettaImage = {&idle, &firing};
      turret->Danno = 25;
      turret->Flash = flash;
      turret->HelthBarGameobject = bar;
      turret->TorrettaDistrutta = wreck;
      // Runs last inside the build, so a test's own values replace the defaults above, such as a
      // TimeShoot of 0 in place of 0.5.
      extra();
    });
    ShotTemplates();
    Step();
    // The player enters the zone after the first frame, so that frame places no shot. The
    // zero-interval cases rely on this: 10 further frames must give exactly 10 shots, not 11.
    turret->OnTriggerEnter(Toucher("Player"));
  }
  void Ready(float distance) {
    Ready(distance, [] {});
  }
  // Delivers a solid contact, of which just the collider and its tag are filled in. The trigger
  // path is a separate call, made where a test wants both.
  void Hit(const std::string& tag) {
    Collision2D c;
    c.collider = &Toucher(tag);
    turret->OnCollisionEnter(c);
  }

  Sprite idle{"idle"}, firing{"firing"};
  GameObject* hitBox = nullptr;
  // A handle rather than a raw pointer: it turns false once the object is gone, so a test may
  // still ask about the turret after its death. The plain pointers to the turret and its parts
  // must not be used by then.
  Handle<GameObject> body;
  GameObject* head = nullptr;
  GameObject* muzzle = nullptr;
  GameObject* aim = nullptr;
  GameObject* bar = nullptr;
  SpriteRenderer* headSprite = nullptr;
  SpriteRenderer* wreck = nullptr;
  SimpleFlash* flash = nullptr;
  TurretScript* turret = nullptr;
};

// One row of the fire table: frames is how many are stepped after the optional arming, shots the
// exact total expected by then.
struct FireCase {
  const char* name;
  float timeShoot;
  bool armed;
  int frames;
  int shots;
};

class TurretFireTest : public TurretTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(TurretFireTest, FiresByItsIntervalOnlyWhenArmedUnlessTheIntervalIsZero) {
  const FireCase& c = GetParam();
  Ready(5, [&] { turret->TimeShoot = c.timeShoot; });
  if (c.armed) turret->attiva();
  // For the armed half-second case the shots fall on frames 31, 62, 93 and 124, so 126 frames hold
  // four of them and stop well short of the fifth on frame 155.
  Step(c.frames);
  EXPECT_EQ(Shots(), c.shots);
  EXPECT_EQ(ShotsAt(muzzle), c.shots) << "every shot leaves from the fire point";
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, TurretFireTest,
    ::testing::Values(FireCase{"ZeroUnarmedFiresEveryFrame", 0, false, 10, 10},
                      FireCase{"ZeroArmedFiresEveryFrame", 0, true, 10, 10},
                      FireCase{"UnarmedNeverFires", 0.5f, false, 180, 0},
                      // 0.5 s is 30 frames; the countdown crosses zero on the 31st.
                      FireCase{"ArmedFiresEveryInterval", 0.5f, true, 126, 4}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TurretTest, ShowsTheFiringHeadOnlyOnTheFrameItFires) {
  // At 60 frames a second 0.05 s is three frames. The first leaves the idle image, the third fires
  // and shows the other one, and the fourth must already be back to idle.
  Ready(5, [&] { turret->TimeShoot = 0.05f; });
  turret->attiva();
  Step();
  EXPECT_EQ(headSprite->sprite, &idle);
  Step(2);
  // Asserted before the image is checked, since the firing image means nothing if no shot was
  // placed on this frame.
  ASSERT_EQ(Shots(), 1);
  EXPECT_EQ(headSprite->sprite, &firing);
  Step();
  EXPECT_EQ(headSprite->sprite, &idle);
}

// fires and standsDown are separate because both are false in the middle band: at 10 units the
// turret holds its fire yet stays armed.
struct BandCase {
  const char* name;
  float distance;
  bool inZone;
  bool fires;
  bool standsDown;
};

class TurretBandTest : public TurretTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(TurretBandTest, FiresWithinSevenAndAHalfStandsDownAtEighteenKeepsItsStateBetween) {
  const BandCase& c = GetParam();
  // With no interval to wait for, a single frame is enough to show whether the distance allows a
  // shot.
  Ready(c.distance, [&] { turret->TimeShoot = 0; });
  if (!c.inZone) turret->OnTriggerExit(Toucher("Player"));
  // Arming comes after the player may have left the zone, so every case enters the frame with
  // Active set. If it is false afterwards, that one frame has stood the turret down.
  turret->attiva();
  Step();
  EXPECT_EQ(Shots() > 0, c.fires);
  EXPECT_EQ(turret->Active, !c.standsDown);
  EXPECT_EQ(bar->ActiveSelf(), !c.standsDown);
}

// The rows sit on the edges: 7.5 still fires and 18 already stands down, while 17.9 does not. The
// last two leave the zone first, showing that firing needs the zone but standing down goes by
// distance alone.
INSTANTIATE_TEST_SUITE_P(
    Distances, TurretBandTest,
    ::testing::Values(BandCase{"Close", 5, true, true, false},
                      BandCase{"AtSevenAndAHalf", 7.5f, true, true, false},
                      BandCase{"TenUnitsAway", 10, true, false, false},
                      BandCase{"JustShortOfEighteen", 17.9f, true, false, false},
                      BandCase{"AtEighteen", 18, true, false, true},
                      BandCase{"CloseButOutsideTheZone", 5, false, false, false},
                      BandCase{"FarAndOutsideTheZone", 30, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TurretTest, TurnsTowardThePlayerInItsZoneAndLetsTheAimPointGoHomeWhenHeLeaves) {
  // The 0 is overridden at once: the hit box goes straight above the turret, so the head must turn
  // from 0 to 90 degrees. SpeedRotation is raised because the shared setup leaves it at 0.
  Ready(0, [&] {
    hitBox->transform().SetPosition({0, 5, 0});
    turret->SpeedRotation = 6;
  });
  Step();
  EXPECT_EQ(aim->transform().Position().y, 5.0f) << "the aim point sits on the hit box";
  Step(60);
  EXPECT_NEAR(head->transform().Rotation(), 90.0f, 1.0f);
  EXPECT_LT(head->transform().Rotation(), 90.0f) << "closes in, never snaps";
  turret->OnTriggerExit(Toucher("Player"));
  Step();
  // The turret stands at the origin, so the aim point's own place (1, 0) reads the same in world
  // terms.
  EXPECT_EQ(aim->transform().Position().x, 1.0f);
  EXPECT_EQ(aim->transform().Position().y, 0.0f);
}

TEST_F(TurretTest, DiesOnTheTwentiethShotAndOnlyShotsHurtIt) {
  // Twelve units lies between the firing and the stand-down distance, so the turret neither shoots
  // nor switches off while it is being hit.
  Ready(12);
  const int score = gm->Punteggio;
  // Each foreign tag is tried both as a solid contact and as a trigger, so neither route may cost
  // health.
  for (const char* tag : {"Explosion", "Bomba", "EnemyBullet", "BulletAltri"}) {
    Hit(tag);
    turret->OnTriggerEnter(Toucher(tag));
  }
  EXPECT_EQ(turret->Health, 500.0f);
  // Nineteen hits of 25 take 475 from 500 and leave 25. The frame stepped after them proves that
  // the turret lives on with that little, and the twentieth hit brings it to 0.
  for (int i = 0; i < 19; ++i) Hit("Bullet");
  EXPECT_EQ(turret->Health, 25.0f);
  EXPECT_TRUE(flash->Flashing());
  Step();
  EXPECT_TRUE(body);
  EXPECT_FALSE(wreck->Enabled()) << "the wreck is hidden until the end";
  Hit("Bullet");
  Step();
  EXPECT_FALSE(body) << "removed";
  EXPECT_EQ(Count("ExplosionGreen"), 1);
  EXPECT_TRUE(wreck->Enabled());
  EXPECT_EQ(gm->Punteggio, score + 250);
  // More frames after the death, to show that the blast and the 250 points are given once and not
  // again.
  Step(10);
  EXPECT_EQ(Count("ExplosionGreen"), 1);
  EXPECT_EQ(gm->Punteggio, score + 250);
}

TEST_F(TurretTest, DeathClearsTheTagAndLeavesTheExplosionWhereTheTurretStood) {
  Ready(12);
  // Moved off the origin first, so a blast left at a default position would be noticed.
  body->transform().SetPosition({3, 4, 0});
  turret->Health = 0;
  turret->Update();  // its own step alone: the removal waits for the end of a frame
  EXPECT_EQ(body->Tag(), "Untagged") << "no longer a target for aim assist";
  GameObject* blast = nullptr;
  for (auto& o : scene->Objects())
    if (o->Name() == "ExplosionGreen") blast = o.get();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().Position().x, 3.0f);
  EXPECT_EQ(blast->transform().Position().y, 4.0f);
  // Finishes the frame, which carries out the removal. The count after it shows that this frame
  // adds no second blast.
  Step();
  EXPECT_FALSE(body);
  EXPECT_EQ(Count("ExplosionGreen"), 1);
}

/// The shipped turret: its zone finds the player and its switch-on animation arms it.
class TurretTemplateTest : public test::GameFixture {};

TEST_F(TurretTemplateTest, SwitchesOnArmsFiresStandsDownAndMustBeArmedAgain) {
  GameObject* hit = nullptr;
  Build([&] {
    // Here the zone has to find the player through the physics, so he gets a body and a collider.
    // Nothing in this test calls the trigger handlers by hand.
    auto* rb = player->gameObject().AddComponent<Rigidbody2D>();
    rb->constraints = kFreezeRotation;
    player->gameObject().AddComponent<CircleCollider2D>()->radius = 0.3f;
    player->transform().SetPosition({5, 0, 0});
    hit = scene->CreateObject("HitBox");
    hit->SetTag("PlayerHit");
    // The hit box hangs on the player, so the distance the turret measures follows him when he is
    // moved to 19 and back to 5.
    hit->transform().SetParent(&player->transform());
    hit->transform().SetLocalPosition({0, 0, 0});
  });
  GameObject* placed = scene->Instantiate("enemies/Turret", {0, 0, 0}, 0.0f);
  ASSERT_NE(placed, nullptr);
  // Looked up through the children as well, so the test does not depend on which object of the
  // template carries the script.
  auto* turret = placed->GetComponentInChildren<TurretScript>();
  ASSERT_NE(turret, nullptr);
  StepSeconds(0.2);
  EXPECT_TRUE(turret->FollowPlayer) << "the zone found the player";
  EXPECT_TRUE(turret->anim->GetBool("on"));
  StepSeconds(2.0);
  EXPECT_TRUE(turret->Active) << "armed by its switch-on animation";
  EXPECT_TRUE(turret->HelthBarGameobject->ActiveSelf());
  EXPECT_FALSE(scene->FindObjectsWithTag("EnemyBullet").empty()) << "and firing";
  // Nineteen is past the 18 units at which the turret stands down.
  player->transform().SetPosition({19, 0, 0});
  StepSeconds(0.2);
  EXPECT_FALSE(turret->Active);
  EXPECT_FALSE(turret->anim->GetBool("on"));
  player->transform().SetPosition({5, 0, 0});
  StepSeconds(0.1);
  EXPECT_FALSE(turret->Active) << "not armed until the animation has played again";
  StepSeconds(2.0);
  EXPECT_TRUE(turret->Active);
}

// Sightings go in through the cone: Enter and Leave call its trigger handlers, and the cone passes
// them on to the camera it points to.
class CameraTest : public ShooterFixture {
 protected:
  /// A camera at the origin with three guns; the player 4 units below.
  template <class F>
  void Ready(F&& extra) {
    Build([&] {
      player->transform().SetPosition({0, -4, 0});
      GameObject* c = scene->CreateObject("Camera");
      cam = c->AddComponent<VideoCameraScript>();
      GameObject* bodyObject = Child(c, "Body", {0, 0, 0});
      sweep = bodyObject->AddComponent<Animator>();
      cone = Child(bodyObject, "Cone", {0, -2, 0})->AddComponent<ColliderVideocamera>();
      cone->Camera = cam;
      // The guns stand at x = -1, 0 and 1 with muzzles 0.4 further right, at -0.6, 0.4 and 1.4. No
      // two share a point, so ShotsAt can tell which gun fired.
      for (int i = 0; i < 3; ++i) {
        guns[i] = Child(c, "Gun" + std::to_string(i + 1), {i - 1.0f, -0.5f, 0});
        muzzles[i] = Child(guns[i], "Muzzle", {0.4f, 0, 0});
      }
      aim = Child(c, "Aim", {0, -1, 0});
      alarm = Child(c, "Alarm", {0, 0, 0});
      cam->SpeedRotation = 0;  // guns hold still, so shots can be found at the muzzles
      cam->PointFollow = aim;
      cam->MItra = guns[0];
      cam->Mitra2 = guns[1];
      cam->Mitra3 = guns[2];
      cam->TimeShoot = 0.5f;
      cam->PointShoot1 = muzzles[0];
      cam->PointShoot2 = muzzles[1];
      cam->PointShoot3 = muzzles[2];
      cam->AudioAlarrm = alarm;
      cam->VideoCameraAnimator = sweep;
      cam->Timer = 3;
      extra();
    });
    ShotTemplates();
    Step();
  }
  void Ready() {
    Ready([] {});
  }
  void Enter() { cone->OnTriggerEnter(Toucher("Player")); }
  void Leave() { cone->OnTriggerExit(Toucher("Player")); }
  // Counts how often the sighting was reported to the service, repeats included.
  long Sightings() const {
    return std::count(service->Reported().begin(), service->Reported().end(), "TrofeCam");
  }

  VideoCameraScript* cam = nullptr;
  ColliderVideocamera* cone = nullptr;
  Animator* sweep = nullptr;
  GameObject* guns[3] = {};
  GameObject* muzzles[3] = {};
  GameObject* aim = nullptr;
  GameObject* alarm = nullptr;
};

TEST_F(CameraTest, SeesThePlayerRaisesTheAlarmAndBringsTwoGunsToBear) {
  Ready();
  const float drawn = sweep->speed;
  EXPECT_GE(drawn, 0.9f);
  EXPECT_LE(drawn, 1.3f);
  for (GameObject* g : guns) EXPECT_FALSE(g->ActiveSelf()) << "guns hidden at start";
  EXPECT_FALSE(alarm->ActiveSelf());
  Enter();
  Step();
  EXPECT_TRUE(cam->Attiva);
  EXPECT_TRUE(alarm->ActiveSelf());
  EXPECT_EQ(sweep->speed, 0.0f) << "the sweep freezes";
  EXPECT_EQ(Sightings(), 1);
  EXPECT_FALSE(cam->Shoots) << "the guns come to bear 0.2 s later";
  StepSeconds(0.25);
  EXPECT_TRUE(cam->punta);
  EXPECT_TRUE(cam->Shoots);
  EXPECT_EQ(aim->transform().Position().y, -4.0f) << "the aim point rides on the player";
  // About 0.05 s has passed since the guns came to bear, far less than the 0.5 s interval. Half a
  // second later the first volley is out and the second is not yet due.
  EXPECT_EQ(Shots(), 0);
  StepSeconds(0.5);
  EXPECT_EQ(ShotsAt(muzzles[0]), 1);
  EXPECT_EQ(ShotsAt(muzzles[1]), 1);
  EXPECT_EQ(ShotsAt(muzzles[2]), 0) << "no third gun without TerzoMitra";
  // The guns may turn only now that the shots have been counted, because turning moves the muzzles
  // off them.
  cam->SpeedRotation = 6;
  StepSeconds(2);
  EXPECT_GE(Sightings(), 100) << "reported on every frame he is in view";
  // Gun 1 at (-1, -0.5) turns toward the player at (0, -4).
  EXPECT_NEAR(guns[0]->transform().Rotation(), -74.05f, 0.5f);
  EXPECT_NEAR(guns[2]->transform().Rotation(), -105.95f, 0.5f) << "the third gun tracks too";
  EXPECT_EQ(cam->Timer, cam->tempo) << "the hold stays full while he is in view";
}

TEST_F(CameraTest, FiringStopsTheFrameThePlayerLeavesAndTheAlarmHoldsTempoSeconds) {
  Ready([&] { cam->TimeShoot = 0; });  // a volley every frame while the guns may fire
  StepSeconds(10);  // a long quiet sweep first: the hold must still fill on sight
  Enter();
  StepSeconds(0.5);
  // Without shots before he leaves, the checks for no further shots would pass for nothing.
  ASSERT_GT(Shots(), 0);
  EXPECT_EQ(sweep->speed, 0.0f) << "frozen while he is in view";
  Leave();
  const int before = Shots();
  Step();
  EXPECT_EQ(Shots(), before) << "no volley in the frame he leaves";
  EXPECT_FALSE(cam->Shoots);
  StepSeconds(0.5);
  EXPECT_EQ(Shots(), before) << "nor later";
  EXPECT_FALSE(cam->punta);
  // One frame, 0.5 s and 2.3 s make about 2.82 s since he left, just inside the 3 s hold. The next
  // 0.25 s brings it to about 3.07 s, just past it.
  StepSeconds(2.3);
  EXPECT_TRUE(alarm->ActiveSelf()) << "the alarm holds";
  EXPECT_EQ(sweep->speed, 0.0f);
  StepSeconds(0.25);
  EXPECT_FALSE(alarm->ActiveSelf()) << "and stops tempo seconds after he left";
  EXPECT_GE(sweep->speed, 0.9f) << "the sweep resumes at the camera's own pace";
  EXPECT_LE(sweep->speed, 1.3f);
}

// The flag and the gun's presence vary separately, as a third shot needs both: a camera with
// TerzoMitra set but no third gun must fire two and carry on.
struct GunCase {
  const char* name;
  bool terzoMitra;
  bool thirdPoint;
  int perVolley;
};

class CameraGunTest : public CameraTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(CameraGunTest, TheThirdGunFiresOnlyWhenTheCameraHasOne) {
  const GunCase& c = GetParam();
  Ready([&] {
    cam->TerzoMitra = c.terzoMitra;
    if (!c.thirdPoint) {
      cam->Mitra3 = nullptr;
      cam->PointShoot3 = nullptr;
    }
  });
  Enter();
  // Volleys fall near 0.7, 1.2, 1.7 and 2.2 s. The extra 0.1 s gives six frames for countdowns
  // that end a frame late, and the fifth volley near 2.7 s stays out of reach.
  StepSeconds(0.2 + 0.5 * 4 + 0.1);  // four volleys
  EXPECT_EQ(Shots(), 4 * c.perVolley);
  EXPECT_EQ(ShotsAt(muzzles[2]), c.perVolley == 3 ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(Guns, CameraGunTest,
                         ::testing::Values(GunCase{"TwoGuns", false, false, 2},
                                           GunCase{"ThirdGunPresentButOff", false, true, 2},
                                           GunCase{"ThreeGuns", true, true, 3},
                                           GunCase{"ThirdGunMissing", true, false, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CameraTest, EachGunOfAVolleyDrawsItsOwnShot) {
  Ready([&] {
    cam->TerzoMitra = true;
    cam->TimeShoot = 0;
  });
  Enter();
  StepSeconds(0.25);  // the guns come to bear; from now on a volley every frame
  // With one draw per volley, every volley would be three of a kind.
  int mixedVolleys = 0;
  for (int frame = 0; frame < 20; ++frame) {
    // Indexed by shot number, so slot 0 stays unused. The counts before and after one frame give
    // that volley's shots by kind.
    int before[7] = {};
    for (int i = 1; i <= 6; ++i) before[i] = Count("Bullet/E" + std::to_string(i));
    Step();
    int kinds = 0, placed = 0;
    for (int i = 1; i <= 6; ++i) {
      const int n = Count("Bullet/E" + std::to_string(i)) - before[i];
      placed += n;
      if (n > 0) ++kinds;
    }
    ASSERT_EQ(placed, 3);
    if (kinds > 1) ++mixedVolleys;
  }
  // If the six kinds were equally likely, three alike would come up once in 36 volleys, so about
  // 19 of 20 would be mixed. Asking for more than 10 leaves wide room for luck.
  EXPECT_GT(mixedVolleys, 10);
}

}  // namespace
}  // namespace hb
