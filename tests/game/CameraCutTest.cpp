// Camera cuts to story moments, built from the shipped zone templates: who sets them off and how
// often, the hold, the hidden HUD and the camera on the target for the cut's time, and that the
// player and the HUD always come back, also when the target or the zone goes mid-cut.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "camera/ColliderCamera.hpp"
#include "camera/FollowCameraZombieIntro.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/FollowCamera.hpp"
#include "game/names/StoreKeys.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "pickups/Invetario.hpp"
#include "story/DialogueManager.hpp"
#include "support/GameFixture.hpp"
#include "support/MapRun.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

constexpr Vec3 kOutside{0, 0, 0};
constexpr Vec3 kZone{6, 0, 0};      // the zone's middle; its box is 2 x 2
constexpr Vec3 kTarget{20, 10, 0};  // what the cut shows, far off

class CameraCutTest : public test::GameFixture {
 protected:
  void Ready(const std::function<void()>& before = [] {}) {
    Build([&] {
      GameObject* p = &player->gameObject();
      p->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
      p->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
      camera = scene->CreateObject("MainCamera")->AddComponent<FollowCamera>();
      camera->Follow = p;
      hud = scene->CreateObject("HUD");
      hud->AddComponent<UI_script>();
      inventory = hud->AddComponent<Invetario>();
      dialogue = scene->CreateObject("Dialogue")->AddComponent<DialogueManager>();
      target = scene->CreateObject("Station");
      target->transform().SetPosition(kTarget);
      before();
    });
    Step(2);
  }
  /// A zone from its template, aimed at the target.
  GameObject* Zone(std::string_view name) {
    GameObject* z = scene->Instantiate(name, kZone, 0);
    if (auto* c = z->GetComponent<ColliderCamera>()) c->Object = target;
    if (auto* c = z->GetComponent<FollowCameraZombieIntro>()) c->Zombie = target;
    Step(2);
    return z;
  }
  /// Puts the player there and runs the frames that report what he touched.
  void Walk(Vec3 to) {
    player->gameObject().transform().SetPosition(to);
    Step(2);
  }
  /// The state a cut changes, all of it, with what it should be.
  void ExpectCut(bool on, const std::string& what) {
    EXPECT_EQ(player->StopPlayer, on) << what << ": player held";
    // Held, he cannot fire whatever ShootActive says: its own countdown turns it back on.
    if (!on) {
      EXPECT_TRUE(player->ShootActive) << what << ": firing allowed";
    }
    EXPECT_EQ(hud->ActiveSelf(), !on) << what << ": HUD shown";
    GameObject* followed = camera->Follow.Get();
    EXPECT_EQ(followed, on ? target : &player->gameObject()) << what << ": camera's target";
  }
  static AudioSource* Sting(GameObject* zone) { return zone->GetComponent<AudioSource>(); }

  FollowCamera* camera = nullptr;
  GameObject* hud = nullptr;
  Invetario* inventory = nullptr;
  DialogueManager* dialogue = nullptr;
  GameObject* target = nullptr;
};

struct ZoneCase {
  std::string_view templ;
  std::string_view sting;
  float tempo;  // 0: the template's own
  double lasts;
};
const ZoneCase kZones[] = {
    {TemplateNames::ColliderCamera, "camera_sting", 0, 3.0},
    {TemplateNames::ColliderCamera, "camera_sting", 1.5f, 1.5},
    {TemplateNames::FollowCameraZombieIntro, "zombie_sting", 0, 5.0},
};

TEST_F(CameraCutTest, ACutHoldsThePlayerHidesTheHudAndShowsTheTargetForItsTimeThenGivesAllBack) {
  for (const ZoneCase& c : kZones) {
    const std::string what = std::string(c.templ) + " lasting " + std::to_string(c.lasts) + " s";
    scene = std::make_unique<Scene>(engine, "Test");
    Ready();
    test::LogCapture log;
    GameObject* zone = Zone(c.templ);
    if (c.tempo > 0) zone->GetComponent<ColliderCamera>()->Tempo = c.tempo;
    ExpectCut(false, what + ", before");
    Walk(kZone);  // the entry is reported in the first of these frames
    ExpectCut(true, what + ", at the entry");
    AudioSource* sting = Sting(zone);
    EXPECT_TRUE(sting->IsPlaying()) << what;
    EXPECT_EQ(sting->PlayingClip(), engine.assets().GetSound(std::string(c.sting))) << what;
    EXPECT_FALSE(sting->spatial) << what << ": heard wherever the camera is";
    StepSeconds(c.lasts - 0.1);
    ExpectCut(true, what + ", just before its end");
    StepSeconds(0.2);
    ExpectCut(false, what + ", just after its end");
    if (c.templ == TemplateNames::ColliderCamera) {
      EXPECT_EQ(zone->GetComponent<ColliderCamera>()->primoimpatto, 1) << what;
    } else {
      StepSeconds(1.8);
      EXPECT_EQ(Count("FollowCameraZombieIntro"), 1) << what << ": the zone stays 2 s";
      StepSeconds(0.2);
      EXPECT_EQ(Count("FollowCameraZombieIntro"), 0) << what << ": and then goes";
      // The player's lines about the zombie start a second into the cut where the dialogue
      // manager has them; where it has not, nothing is said and nothing complains.
      if (dialogue->Type().Op("primoZombi"))
        EXPECT_FALSE(dialogue->DialogueIdle) << what;
      else
        EXPECT_FALSE(log.Contains("primoZombi")) << what;
    }
  }
}

TEST_F(CameraCutTest, ZonesFireOnlyForThePlayerAndOnceAnEntry) {
  for (std::string_view templ :
       {TemplateNames::ColliderCamera, TemplateNames::FollowCameraZombieIntro}) {
    const std::string what(templ);
    scene = std::make_unique<Scene>(engine, "Test");
    Ready();
    GameObject* zone = Zone(templ);
    const double lasts = templ == TemplateNames::ColliderCamera ? 3.0 : 5.0;
    for (std::string_view tag : {Tags::PlayerHit, Tags::Enemy, Tags::Altri, Tags::Bullet,
                                 Tags::EnemyBullet, Tags::Drone}) {
      Collider2D& other = Toucher(std::string(tag));
      other.transform().SetPosition(kZone);
      Step(2);
      ExpectCut(false, what + " touched by " + std::string(tag));
    }
    Walk(kZone);
    ExpectCut(true, what + ", the player walked in");
    // A second report of the player in the middle of the cut starts nothing new: the cut ends
    // on the first one's time.
    StepSeconds(1.0);
    Collider2D& again = Toucher(std::string(Tags::Player));
    for (auto& c : zone->Components()) c->OnTriggerEnter(again);
    StepSeconds(lasts - 1.0 + 0.1);
    ExpectCut(false, what + ", once its time is up");
    // Standing on in the zone does not set it off again.
    StepSeconds(6.0);
    ExpectCut(false, what + ", while he stays inside");
    // A new entry replays a camera zone's cut without its sting; the reveal is gone.
    const bool replays = templ == TemplateNames::ColliderCamera;
    Walk(kOutside);
    if (replays) Sting(zone)->Stop();  // the test's frames do not run the sound's playhead out
    Walk(kZone);
    if (replays) {
      ExpectCut(true, what + ", entered again");
      EXPECT_FALSE(Sting(zone)->IsPlaying()) << what << ": the sting plays the first time only";
      StepSeconds(3.1);
      ExpectCut(false, what + ", the replay's end");
    } else {
      ExpectCut(false, what + ", entered again");
    }
  }
}

TEST_F(CameraCutTest, APlayerAndHudAreGivenBackWhenTheTargetOrTheZoneGoesMidCut) {
  struct Case {
    std::string_view templ;
    bool zoneGoes;  // else the target goes
    double back;    // when everything is back, seconds after the entry
  } cases[] = {
      {TemplateNames::ColliderCamera, false, 3.0},
      {TemplateNames::FollowCameraZombieIntro, false, 5.0},
      {TemplateNames::ColliderCamera, true, 1.0},
      {TemplateNames::FollowCameraZombieIntro, true, 1.0},
  };
  for (const Case& c : cases) {
    const std::string what =
        std::string(c.templ) + (c.zoneGoes ? ", zone removed" : ", target removed");
    scene = std::make_unique<Scene>(engine, "Test");
    Ready();
    GameObject* zone = Zone(c.templ);
    const std::string zoneName = zone->Name();
    Walk(kZone);
    StepSeconds(1.0);
    if (!c.zoneGoes) {
      scene->Destroy(target);
      Step();
      EXPECT_EQ(camera->Follow.Get(), nullptr) << what << ": the camera stays where it was";
      EXPECT_TRUE(player->StopPlayer) << what << ": the cut goes on";
      StepSeconds(c.back - 1.0);
    } else if (c.templ == TemplateNames::ColliderCamera) {
      inventory->Count = 4;  // the secret-area key: camera zones are no longer wanted
      Step();
    } else {
      scene->Destroy(zone);
      Step();
    }
    EXPECT_FALSE(player->StopPlayer) << what;
    EXPECT_TRUE(player->ShootActive) << what;
    EXPECT_TRUE(hud->ActiveSelf()) << what;
    EXPECT_EQ(camera->Follow.Get(), &player->gameObject()) << what;
    EXPECT_EQ(Count(zoneName), c.zoneGoes ? 0 : 1) << what;
  }
}

TEST_F(CameraCutTest, AZoneThatWouldAnnounceAWeaponThePlayerOwnsIsGoneAtTheStart) {
  struct Case {
    int specialArma;
    int owned;  // which of ArmaSpeciale1..5 the store says are found (0 none)
    bool stays;
  } cases[] = {
      {1, 0, true},  {1, 1, false}, {2, 1, true},
      {5, 5, false}, {6, 0, false},  // weapon 20 is everyone's
      {0, 1, true},  {7, 0, true},
  };
  for (const Case& c : cases) {
    const std::string what =
        "SpecialArma " + std::to_string(c.specialArma) + ", owned " + std::to_string(c.owned);
    scene = std::make_unique<Scene>(engine, "Test");
    const std::string_view flags[] = {StoreKeys::ArmaSpeciale1, StoreKeys::ArmaSpeciale2,
                                      StoreKeys::ArmaSpeciale3, StoreKeys::ArmaSpeciale4,
                                      StoreKeys::ArmaSpeciale5};
    for (int k = 1; k <= 5; ++k) store().SetInt(flags[k - 1], k == c.owned);
    Ready();
    GameObject* zone = scene->Instantiate(TemplateNames::ColliderCamera, kZone, 0);
    zone->GetComponent<ColliderCamera>()->SpecialArma = c.specialArma;
    Step(2);
    EXPECT_EQ(Count("ColliderCamera"), c.stays ? 1 : 0) << what;
  }
}

TEST_F(CameraCutTest, ARevealWhoseZombieIsGoneHoldsNobodyAndGoes) {
  Ready();
  Zone(TemplateNames::FollowCameraZombieIntro);
  ASSERT_EQ(Count("FollowCameraZombieIntro"), 1);
  scene->Destroy(target);
  Step(1);
  Walk(kZone);
  ExpectCut(false, "the zombie gone before the player came");
  Step(2);
  EXPECT_EQ(Count("FollowCameraZombieIntro"), 0) << "the zone goes";
}

// The small map of tests/data/scenes places both zones the way a floor does, naming what they
// show by object properties and leaving the camera and the HUD to be found.
TEST(CameraCutMapTest, TheMapsZonesShowWhatTheyNameAndItRunsWithoutAComplaint) {
  test::MapRun map("camera", HB_SOURCE_DIR "/tests/data/scenes/CameraCuts.tmj");
  ASSERT_TRUE(map.loaded);
  Scene& scene = map.scene();
  auto run = [&](double seconds) { map.Run(seconds); };
  run(1.0);
  auto* camera = scene.FindObjectOfType<FollowCamera>();
  GameObject* hud = scene.Find("HUD");
  GameObject* player = scene.FindWithTag(Tags::Player);
  ASSERT_TRUE(camera && hud && player);
  struct Case {
    const char* zone;
    const char* shows;
    double lasts;
  } cases[] = {{"StationZone", "Station", 3.0}, {"ZombieReveal", "FirstZombie", 5.0}};
  for (const Case& c : cases) {
    GameObject* zone = scene.Find(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    player->transform().SetPosition(zone->transform().Position());
    run(0.1);
    GameObject* followed = camera->Follow.Get();
    EXPECT_EQ(followed ? followed->Name() : "nothing", c.shows) << c.zone;
    EXPECT_FALSE(hud->ActiveSelf()) << c.zone;
    run(c.lasts);
    EXPECT_EQ(camera->Follow.Get(), player) << c.zone;
    EXPECT_TRUE(hud->ActiveSelf()) << c.zone;
  }
}

}  // namespace
}  // namespace hb
