// The story's zones and figures on the small try map of tests/data/scenes (StoryZones.tmj), the
// way a floor places them: who sets each off and how often, the employee's talk and walk, the
// secret room's wall, the teleport pad, the escape ship, and the doctor's zone with and without
// a doctor to call.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "services/PlayGameService.hpp"
#include "story/ColliderDialogo_AltriSoggetti.hpp"
#include "story/DialogueManager.hpp"
#include "story/Dipendente_Script.hpp"
#include "story/SecretAreaScript.hpp"
#include "story/ShipAnimationEvent.hpp"
#include "support/MapRun.hpp"

namespace hb {

/// Stands in for the doctor, who is not built yet: only the flags the doctor's zone raises.
class StandInDoctor : public Component {
 public:
  static void Describe(ComponentInfo<StandInDoctor>& info) {
    info.field("AttivaDialogoDoc1", &StandInDoctor::AttivaDialogoDoc1)
        .field("AttivaDialogo2Doc1", &StandInDoctor::AttivaDialogo2Doc1)
        .field("AttivaDialogo3Doc1", &StandInDoctor::AttivaDialogo3Doc1)
        .field("AttivaDialogo4Doc1", &StandInDoctor::AttivaDialogo4Doc1);
  }
  bool AttivaDialogoDoc1 = false, AttivaDialogo2Doc1 = false, AttivaDialogo3Doc1 = false,
       AttivaDialogo4Doc1 = false;
};

namespace {

/// The try map, with handles on what every test looks at.
class StoryMap {
 public:
  // Each test on a store of its own: the tests of this file run side by side.
  StoryMap()
      : map(std::string("story-triggers-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name(),
            HB_SOURCE_DIR "/tests/data/scenes/StoryZones.tmj") {
    EXPECT_TRUE(map.loaded);
    map.Run(0.5);
    player = scene().FindObjectOfType<PlayerMove>();
    gm = scene().FindObjectOfType<GameManager>();
    dialogue = scene().FindObjectOfType<DialogueManager>();
    service = scene().FindObjectOfType<PlayGameService>();
    camera = scene().FindObjectOfType<FollowCamera>();
    hud = scene().Find("HUD");
  }
  Scene& scene() { return map.scene(); }
  /// By name, shown or hidden.
  GameObject* Any(const std::string& name) {
    for (auto& o : scene().Objects())
      if (o->Name() == name) return o.get();
    return nullptr;
  }
  GameObject* Live(const std::string& name) {
    GameObject* o = scene().Find(name);
    return o && !o->IsBeingDestroyed() ? o : nullptr;
  }
  /// Puts the player somewhere and runs the frames that report what he touched.
  void Walk(Vec3 to) {
    player->gameObject().transform().SetPosition(to);
    map.Run(0.1);
  }
  /// A tagged body that can walk into zones like the player does.
  GameObject* Toucher(std::string_view tag, Vec3 at) {
    GameObject* o = scene().CreateObject(std::string(tag) + "Toucher");
    o->SetTag(std::string(tag));
    o->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    o->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    o->transform().SetPosition(at);
    map.Run(0.1);
    return o;
  }
  int Reports(std::string_view name) const {
    return static_cast<int>(
        std::count(service->Reported().begin(), service->Reported().end(), name));
  }
  /// The cut of a talk or a ride: the player held and the HUD away, or both back.
  bool Held() const { return player->StopPlayer && !hud->ActiveSelf(); }
  bool Free() const { return !player->StopPlayer && hud->ActiveSelf(); }

  test::MapRun map;
  PlayerMove* player = nullptr;
  GameManager* gm = nullptr;
  DialogueManager* dialogue = nullptr;
  PlayGameService* service = nullptr;
  FollowCamera* camera = nullptr;
  GameObject* hud = nullptr;
};

constexpr Vec3 kAway{5.5f, -3.5f, 0};  // open floor in the start room, clear of every zone

TEST(StoryTriggersTest, EachZoneFiresOnceAndOnlyForThePlayer) {
  struct Case {
    const char* zone;  // the map object
    // What firing leaves to see: 1 once the zone fired, more if it fired again.
    std::function<int(StoryMap&)> fired;
  };
  const Case cases[] = {
      // The lines switch the idle remarks off while they run; the test switches them on again.
      {"EquipLines", [](StoryMap& m) { return m.dialogue->DialogueIdle ? 0 : 1; }},
      {"Technician", [](StoryMap& m) { return m.Reports("TrofeoDir1"); }},
      {"SecretRoom", [](StoryMap& m) { return m.Reports("TrofeoAreAsegrete1"); }},
  };
  for (const Case& c : cases) {
    StoryMap m;
    GameObject* zone = m.Any(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    zone->SetActive(true);  // the secret room's zone waits hidden behind its wall
    m.map.Run(0.1);
    const Vec3 at = zone->transform().Position();
    for (std::string_view tag : {Tags::Enemy, Tags::Bullet, Tags::PlayerHit, Tags::EnemyBullet,
                                 Tags::Altri, Tags::Drone}) {
      m.Toucher(tag, at);
      EXPECT_EQ(c.fired(m), 0) << c.zone << " touched by " << tag;
    }
    m.Walk(at);
    EXPECT_EQ(c.fired(m), 1) << c.zone << ", the player walked in";
    // Out and in again: nothing more, and the zone has gone (the employee once his talk ends).
    m.dialogue->DialogueIdle = true;
    m.Walk(kAway);
    m.Walk(at);
    EXPECT_EQ(c.fired(m), std::string(c.zone) == "EquipLines" ? 0 : 1)
        << c.zone << ", entered again";
    // The zones go at once; the employee stays until his talk and walk are over.
    if (std::string(c.zone) != "Technician") {
      EXPECT_EQ(m.Live(c.zone), nullptr) << c.zone;
    }
  }
}

TEST(StoryTriggersTest, TheEmployeeTalksWalksOffAndFiveSecondsLaterGivesThePlayerBack) {
  StoryMap m;
  GameObject* tech = m.scene().Find("Technician");
  auto* script = tech->GetComponent<Dipendente_Script>();
  auto* path = tech->GetComponent<AIPath>();
  AudioSource* music = tech->transform().Find("Music")->gameObject().GetComponent<AudioSource>();
  const int points = m.gm->Punteggio;
  m.Walk(tech->transform().Position() + Vec3{-1.5f, 0, 0});
  ASSERT_TRUE(m.Held()) << "the talk holds the player and hides the HUD";
  EXPECT_EQ(m.camera->Follow.Get(), script->PointCam.Get()) << "the camera on the pair";
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(tech->GetComponent<AudioSource>()->IsPlaying()) << "his voice";
  EXPECT_EQ(m.Reports("TrofeoDir1"), 1);
  EXPECT_EQ(m.Reports("TrofeoDir2"), 0) << "the floor-3 employee is not the floor-7 one";
  EXPECT_EQ(m.gm->Punteggio, points + 250);
  EXPECT_FALSE(m.dialogue->DialogueIdle) << "the talk runs";
  const Vec3 stood = tech->transform().Position();
  // The talk runs its whole length with everything held.
  int talk = 0;
  for (; talk < 120 * 10 && !path->canMove; ++talk) {
    m.map.Run(0.1);
    ASSERT_TRUE(m.Held()) << "during the talk, at " << talk / 10.0 << " s";
  }
  ASSERT_TRUE(path->canMove) << "the talk ended and he walks off";
  EXPECT_GT(talk, 10 * 10) << "a talk of 24 lines";
  EXPECT_EQ(m.camera->Follow.Get(), tech) << "the camera follows him";
  EXPECT_TRUE(tech->GetComponent<Animator>()->GetBool("walk"));
  EXPECT_FALSE(music->IsPlaying()) << "the music stops with the talk";
  m.map.Run(4.8);
  EXPECT_TRUE(m.Held()) << "just before the 5 s";
  EXPECT_GT(Vec3::Distance(tech->transform().Position(), stood), 3.0f) << "he walked away";
  m.map.Run(0.4);
  EXPECT_TRUE(m.Free()) << "5 s after he set off";
  EXPECT_EQ(m.camera->Follow.Get(), &m.player->gameObject());
  EXPECT_TRUE(m.dialogue->DialogueIdle);
  m.map.Run(1.6);
  EXPECT_NE(m.Live("Technician"), nullptr) << "he goes 2 s later";
  m.map.Run(0.3);
  EXPECT_EQ(m.Live("Technician"), nullptr);
}

TEST(StoryTriggersTest, TheFloorSevenEmployeeHasHisOwnTalkAndAchievement) {
  StoryMap m;
  GameObject* man = m.scene().Instantiate(TemplateNames::EmployeeMan, Vec3{12.5f, -8.5f, 0}, 0.0f);
  m.map.Run(0.1);
  auto* script = man->GetComponent<Dipendente_Script>();
  EXPECT_FALSE(script->Donna1);
  EXPECT_TRUE(script->Uomo);
  m.Walk(man->transform().Position());
  EXPECT_TRUE(m.Held());
  EXPECT_EQ(m.Reports("TrofeoDir2"), 1);
  EXPECT_EQ(m.Reports("TrofeoDir1"), 0) << "only his talk starts";
}

TEST(StoryTriggersTest, EveryShotWearsTheSecretWallByItsExtraPlusTheWeaponsDamage) {
  struct Case {
    float danno, weapon, expected;  // what one shot leaves of 500
  } cases[] = {{0, 25, 475}, {10, 25, 465}, {5, 0, 495}, {40, 12.5f, 447.5f}};
  for (const Case& c : cases) {
    StoryMap m;
    GameObject* wall = m.scene().Find("CrackedWall");
    auto* script = wall->GetComponent<SecretAreaScript>();
    EXPECT_EQ(script->Health, 500);
    script->Danno = c.danno;
    for (std::string_view tag : {Tags::Bullet, Tags::EnemyBullet, Tags::BulletAltri, Tags::Enemy}) {
      Collision2D hit;
      hit.collider = m.Toucher(tag, kAway)->GetComponent<Collider2D>();
      m.gm->DannoArma = c.weapon;  // the weapon refresh sets it every frame
      script->OnCollisionEnter(hit);
    }
    EXPECT_FLOAT_EQ(script->Health, c.expected) << "only the player's shot counts";
  }
}

TEST(StoryTriggersTest, TheWallBlowsUpAndTheRoomOpensAFifthOfASecondLaterWithOneBang) {
  StoryMap m;
  GameObject* wall = m.scene().Find("CrackedWall");
  GameObject* room = m.Any("SecretRoom");
  EXPECT_FALSE(room->ActiveSelf()) << "the room waits hidden";
  auto* sounds = m.scene().FindObjectOfType<SoundManager>();
  AudioSource* shared = sounds->PlayerSources.Get();
  auto blasts = [&] {
    int n = 0;
    for (auto& o : m.scene().Objects())
      if (o->Name() == TemplateNames::ExplosionSA && !o->IsBeingDestroyed()) ++n;
    return n;
  };
  wall->GetComponent<SecretAreaScript>()->Health = 0;
  m.map.Run(1.0 / 60);
  EXPECT_EQ(blasts(), 1) << "the blast";
  m.map.Run(0.1);
  EXPECT_EQ(blasts(), 1) << "one blast only";
  EXPECT_FALSE(room->ActiveSelf()) << "0.1 s after";
  EXPECT_NE(shared->PlayingClip(), sounds->Explosion) << "no bang yet";
  m.map.Run(0.15);
  EXPECT_TRUE(room->ActiveSelf()) << "0.25 s after";
  EXPECT_TRUE(shared->IsPlaying());
  EXPECT_EQ(shared->PlayingClip(), sounds->Explosion);
  EXPECT_EQ(m.Live("CrackedWall"), nullptr) << "the wall is gone";
  // The blast itself is silent: the bang is the sound manager's alone.
  for (auto& o : m.scene().Objects())
    if (o->Name() == TemplateNames::ExplosionSA) {
      EXPECT_EQ(o->GetComponent<AudioSource>(), nullptr);
    }
  // Walking in now: the message, the points and the room counted.
  const int points = m.gm->Punteggio;
  m.Walk(room->transform().Position());
  EXPECT_EQ(m.gm->Punteggio, points + 500);
  EXPECT_EQ(m.Reports("TrofeoAreAsegrete1"), 1);
  EXPECT_EQ(shared->PlayingClip(), sounds->CuoreSound);
  EXPECT_NE(m.scene().Find(std::string(TemplateNames::Messaggio)), nullptr);
}

TEST(StoryTriggersTest, ThePadHoldsThePlayerAndMovesHimToItsPointAfterOneAndAHalfSeconds) {
  StoryMap m;
  GameObject* pad = m.scene().Find("Pad");
  const Vec3 to = m.scene().Find("PadExit")->transform().Position();
  auto onPoint = [&] {
    return Vec3::Distance(m.player->gameObject().transform().Position(), to) < 0.1f;
  };
  m.player->gameObject().transform().SetPosition(pad->transform().Position());
  m.map.Run(1.0 / 60 * 3);
  EXPECT_TRUE(m.player->StopPlayer) << "held";
  EXPECT_TRUE(m.player->Sospeso) << "beaming out";
  m.map.Run(1.0);
  EXPECT_NE(m.scene().Find(std::string(TemplateNames::Fade)), nullptr) << "the fade after 1 s";
  EXPECT_FALSE(onPoint()) << "still on the pad at 1.0 s";
  m.map.Run(0.35);
  EXPECT_FALSE(onPoint()) << "still on the pad at 1.4 s";
  m.map.Run(0.15);
  EXPECT_TRUE(onPoint()) << "at the point at 1.55 s";
  // The fade brings him back in and his return frees him.
  m.map.Run(3.0);
  EXPECT_TRUE(onPoint());
  EXPECT_FALSE(m.player->Sospeso);
  EXPECT_FALSE(m.player->StopPlayer) << "free again";
}

TEST(StoryTriggersTest, TheShipTakesThePlayerAwayRollsTheTitlesAndReportsTheEnding) {
  for (bool titlesThere : {false, true}) {
    const std::string what = titlesThere ? "with end titles" : "without end titles";
    StoryMap m;
    GameObject* ship = m.scene().Find("Ship");
    auto* script = ship->GetComponent<ShipAnimationEvent>();
    GameObject* titles = nullptr;
    if (titlesThere) {
      titles = m.scene().CreateObject("Titles");
      titles->SetActive(false);
      script->TitoliDiCoda = titles;
    }
    AudioSource* start =
        ship->transform().Find("EngineStart")->gameObject().GetComponent<AudioSource>();
    AudioSource* run =
        ship->transform().Find("EngineRun")->gameObject().GetComponent<AudioSource>();
    GameObject& player = m.player->gameObject();
    m.Walk(ship->transform().Position() + Vec3{0, -0.4f, 0});
    EXPECT_FALSE(player.ActiveSelf()) << what << ": aboard";
    EXPECT_FALSE(m.hud->ActiveSelf()) << what;
    EXPECT_TRUE(ship->GetComponent<Animator>()->GetBool("start")) << what;
    EXPECT_TRUE(start->IsPlaying()) << what << ": the engines start";
    EXPECT_FALSE(run->IsPlaying()) << what;
    m.map.Run(1.5);
    EXPECT_TRUE(run->IsPlaying()) << what << ": and run";
    // The take-off ends 5.4 s in; the titles come 3 s after that, the ending 2 s later.
    m.map.Run(6.6);
    if (titles) {
      EXPECT_FALSE(titles->ActiveSelf()) << what << ", 8.2 s in";
    }
    m.map.Run(0.4);
    if (titles) {
      EXPECT_TRUE(titles->ActiveSelf()) << what << ", 8.6 s in";
    }
    m.map.Run(1.6);
    EXPECT_EQ(m.Reports("TrofeFine"), 0) << what << ": just before the ending";
    m.map.Run(0.4);
    EXPECT_EQ(m.Reports("TrofeFine"), 1) << what;
    script->RiattivaPlayer();
    EXPECT_TRUE(player.ActiveSelf()) << what << ": the titles bring him back";
  }
}

TEST(StoryTriggersTest, TheDoctorsZoneRaisesItsFlagOnTheDoctorWhereThereIsOne) {
  using Zone = ColliderDialogo_AltriSoggetti;
  struct Case {
    const char* what;
    bool Zone::*flag;
    bool StandInDoctor::*raised;
    const char* trophy;  // "" none
    bool releasesEnemies;
  } cases[] = {
      {"first meeting", &Zone::DocDialogo1, &StandInDoctor::AttivaDialogoDoc1, "TrofeoDoc1", true},
      {"floor 5", &Zone::DocDialogoLevel5, &StandInDoctor::AttivaDialogo2Doc1, "", false},
      {"floor 8", &Zone::DocDialogoLevel8, &StandInDoctor::AttivaDialogo3Doc1, "", false},
      {"floor 9", &Zone::DocDialogoLevel9, &StandInDoctor::AttivaDialogo4Doc1,
       "TrofeoUnlimoIncontro", false},
  };
  ComponentRegistry::Global().Add<StandInDoctor>(
      std::string(ColliderDialogo_AltriSoggetti::kDoctorType));
  for (const Case& c : cases)
    for (const char* doctorComes : {"no doctor", "doctor", "doctor coming later"}) {
      const std::string what = std::string(c.what) + ", " + doctorComes;
      StoryMap m;
      StandInDoctor* doctor = nullptr;
      auto arrives = [&] {
        doctor = m.scene().CreateObject("Doctor")->AddComponent<StandInDoctor>();
      };
      if (std::string(doctorComes) == "doctor") arrives();
      GameObject* enemies = m.scene().CreateObject("Ambush");
      GameObject* scream = m.scene().CreateObject("Scream");
      GameObject* zone = m.scene().Instantiate(TemplateNames::DoctorZone, Vec3{12.5f, -8.5f, 0}, 0);
      auto* script = zone->GetComponent<ColliderDialogo_AltriSoggetti>();
      script->SpawnEnemy = enemies;
      script->ScreemSound = scream;
      script->*c.flag = true;
      m.map.Run(0.1);
      EXPECT_FALSE(enemies->ActiveSelf()) << what << ": the ambush waits hidden";
      EXPECT_FALSE(scream->ActiveSelf()) << what;
      m.Toucher(Tags::Enemy, zone->transform().Position());
      if (std::string(doctorComes) == "doctor coming later") arrives();
      const int points = m.gm->Punteggio;
      m.Walk(zone->transform().Position());
      if (doctor) {
        EXPECT_TRUE(doctor->*c.raised) << what;
        EXPECT_EQ(doctor->AttivaDialogoDoc1 + doctor->AttivaDialogo2Doc1 +
                      doctor->AttivaDialogo3Doc1 + doctor->AttivaDialogo4Doc1,
                  1)
            << what << ": its own flag only";
      }
      EXPECT_EQ(enemies->ActiveSelf(), c.releasesEnemies) << what;
      EXPECT_TRUE(scream->ActiveSelf()) << what;
      EXPECT_EQ(m.gm->Punteggio, points + 300) << what;
      for (const char* t : {"TrofeoDoc1", "TrofeoUnlimoIncontro"})
        EXPECT_EQ(m.Reports(t), std::string(t) == c.trophy) << what << ": " << t;
      // Once: the zone's collider and script are gone.
      m.Walk(kAway);
      m.Walk(zone->transform().Position());
      EXPECT_EQ(m.gm->Punteggio, points + 300) << what << ", entered again";
      EXPECT_EQ(zone->GetComponent<ColliderDialogo_AltriSoggetti>(), nullptr) << what;
    }
}

}  // namespace
}  // namespace hb
