// Plays the real first floor headless with scripted input, through the same runner as the game.
#include <filesystem>
#include <fstream>

#include "enemies/common/EnemyLife.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "support/GameFixture.hpp"
#include "weapons/Bullet2.hpp"

namespace hb {
namespace {

class Level1SceneTest : public ::testing::Test {
 protected:
  Level1SceneTest() {
    RegisterGameComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-level1-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    // The layout was chosen before: its panel, which holds the game still, stays away.
    engine_->store().SetInt("SelectJoypad", 1);
  }
  ~Level1SceneTest() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// Loads Level1 and prepares a runner over an input script; the controls tests walk the floor
  /// without its enemies, whose nearness turns the character toward them.
  void Start(const std::string& script, bool enemies = false) {
    ASSERT_TRUE(engine_->scenes().LoadScene("Level1"));
    if (!enemies)
      for (auto& o : engine_->ActiveScene()->Objects())
        if (o->GetComponent<EnemyLife>()) engine_->ActiveScene()->Destroy(o.get());
    std::filesystem::path file = dir_ / "input.txt";
    std::ofstream(file) << script;
    Runner::Options run;
    run.inputFile = file.string();
    runner_ = std::make_unique<Runner>(*engine_, run, Runner::Platform{});
    ASSERT_TRUE(runner_->LoadInput());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner_->Frame(1.0 / 60.0);
  }
  PlayerMove* Player() { return engine_->ActiveScene()->FindObjectOfType<PlayerMove>(); }
  GameManager* Manager() { return engine_->ActiveScene()->FindObjectOfType<GameManager>(); }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
};

TEST_F(Level1SceneTest, HoldingRightForOneSecondWalksAboutFiveUnits) {
  Start("30 key down Right\n90 key up Right\n");
  Frames(29);
  float x0 = Player()->transform().Position().x;
  Frames(70);
  float walked = Player()->transform().Position().x - x0;
  EXPECT_NEAR(walked, 5.0f, 0.25f);
  EXPECT_EQ(Player()->transform().LocalScale().x, 1.0f) << "faces right";
}

TEST_F(Level1SceneTest, TouchChoosesTheLayoutThenTheSticksWalkAndFire) {
  // A first start asks for the layout; tapping "two joysticks" stores it. Then a finger on
  // the left half walks, a second finger on the right half aims and fires, both held at once.
  engine_->store().SetInt("SelectJoypad", 0);
  Start(
      "30 touch down 1 1160 560\n32 touch up 1\n"
      "60 touch down 2 400 700\n62 touch move 2 520 700\n"
      "70 touch down 3 1500 700\n72 touch move 3 1500 580\n"
      "160 touch up 2\n160 touch up 3\n");
  Frames(40);
  EXPECT_EQ(Manager()->SelectJoypad, 2);
  EXPECT_EQ(engine_->store().GetInt("SelectJoypad"), 2);
  float x0 = Player()->transform().Position().x;
  Frames(80);
  EXPECT_GT(Player()->transform().Position().x - x0, 3.0f) << "walking right";
  EXPECT_TRUE(Player()->FlipWeapon) << "the right joystick is in use";
  EXPECT_NEAR(Player()->angolo, 90.0f, 1.0f) << "aiming straight up";
  int shots = 0;
  for (auto& o : engine_->ActiveScene()->Objects()) shots += o->CompareTag("Bullet");
  EXPECT_GE(shots, 1);
  Frames(45);
  EXPECT_FALSE(Player()->FlipWeapon) << "both fingers lifted";
}

TEST_F(Level1SceneTest, InTheTwoJoystickLayoutTheFireKeyFiresWhereTheMousePoints) {
  engine_->store().SetInt("SelectJoypad", 2);
  Start("30 mouse move 960 150\n40 key down Left Ctrl\n100 key up Left Ctrl\n");
  Frames(39);
  EXPECT_FALSE(Player()->FlipWeapon);
  Frames(30);
  EXPECT_TRUE(Player()->FlipWeapon) << "the right joystick is in use while the key is held";
  FollowCamera* cam = engine_->ActiveScene()->render().MainCamera();
  Vec2 at = RectTransformUtility::WorldToScreenPoint(cam, Player()->Body().Position());
  Vec2 to = Vec2{960, 1080 - 150} - at;  // the cursor, y up
  EXPECT_NEAR(Player()->angolo, std::atan2(to.y, to.x) * mathf::kRad2Deg, 2.0f)
      << "aiming at the cursor";
  int shots = 0;
  for (auto& o : engine_->ActiveScene()->Objects()) shots += o->CompareTag("Bullet");
  EXPECT_GE(shots, 1);
  Frames(60);
  EXPECT_FALSE(Player()->FlipWeapon) << "released";
}

TEST_F(Level1SceneTest, TheFirstLayoutChoiceHoldsTheFloorStillUntilItIsAnswered) {
  // Ten seconds with the panel open on a first start, the bay's zombies about: nothing moves,
  // nobody is hurt. Once "one joystick" is tapped the floor goes on and the zombies come.
  engine_->store().SetInt("SelectJoypad", 0);
  Start("600 touch down 1 760 560\n602 touch up 1\n", true);
  Frames(2);
  Vec3 at = Player()->transform().Position();
  std::vector<std::pair<GameObject*, Vec3>> enemies;
  for (auto& o : engine_->ActiveScene()->Objects())
    if (o->GetComponent<EnemyLife>()) enemies.emplace_back(o.get(), o->transform().Position());
  ASSERT_FALSE(enemies.empty());
  Frames(590);
  EXPECT_EQ(engine_->clock().TimeScale(), 0.0f);
  EXPECT_EQ(Player()->Health, 3);
  EXPECT_EQ(Player()->transform().Position().x, at.x);
  for (auto& [enemy, from] : enemies)
    EXPECT_EQ(enemy->transform().Position().x, from.x) << enemy->Name() << " stood still";
  Frames(12);
  EXPECT_EQ(Manager()->SelectJoypad, 1);
  EXPECT_EQ(engine_->clock().TimeScale(), 1.0f) << "time runs again once the panel is gone";
  bool hurt = false;
  for (int f = 0; f < 900 && !hurt; ++f) {
    Frames(1);
    hurt = Player()->Health < 3;
  }
  EXPECT_TRUE(hurt) << "the zombies got to him then";
}

TEST_F(Level1SceneTest, GameControllerDrivesTheJoystickAndFires) {
  // The layout was chosen before: no panel. The left stick walks, the right trigger fires.
  engine_->store().SetInt("SelectJoypad", 1);
  Start("30 pad axis leftx 1\n90 pad axis leftx 0\n100 pad axis righttrigger 1\n");
  Frames(29);
  float x0 = Player()->transform().Position().x;
  Frames(62);
  EXPECT_NEAR(Player()->transform().Position().x - x0, 5.0f, 0.4f);
  EXPECT_EQ(Player()->transform().LocalScale().x, 1.0f);
  int shots = 0;
  for (int f = 0; f < 60; ++f) {
    Frames(1);
    for (auto& o : engine_->ActiveScene()->Objects())
      if (o->CompareTag("Bullet") && o->GetComponent<Bullet2>() &&
          o->GetComponent<Bullet2>()->timePassedSinceBorn == 0)
        ++shots;
  }
  EXPECT_GE(shots, 3) << "weapon 1 fires every 0.3 s while the trigger is held";
}

TEST_F(Level1SceneTest, WalkGetHitDieAndComeBackAtTheCheckpointWithFullHealth) {
  // Walk east along the docking bay, through the corridor's checkpoint, onto the live floor
  // plates of the power room.
  Start("20 key down Right\n");
  int lowest = 3;
  bool died = false;
  Vec3 spawn{};
  int held = 0, longestHold = 0, shocks = 0;
  for (int f = 0; f < 60 * 20 && !died; ++f) {
    Frames(1);
    if (Player()->Health < lowest && Player()->StopPlayer) ++shocks;
    lowest = std::min(lowest, Player()->Health);
    // A shock holds the player until its animation ends and lets him go.
    held = Player()->StopPlayer ? held + 1 : 0;
    longestHold = std::max(longestHold, held);
    if (Player()->CeckP) {
      died = true;
      spawn = Player()->Spawnpoint;
    }
  }
  ASSERT_TRUE(died) << "the hazards of the first floor should be deadly";
  EXPECT_EQ(lowest, 0);
  EXPECT_GE(shocks, 1) << "the live floor plates shock";
  EXPECT_LT(longestHold, 60) << "each shock releases the player within a second";
  EXPECT_GT(spawn.x, 15.0f) << "the corridor's checkpoint was passed";
  // Teleport away, fade, respawn: the first frame after it, the player stands at the spawn point.
  int waited = 0;
  while (Player()->CeckP && waited < 60 * 5) {
    Frames(1);
    ++waited;
  }
  EXPECT_NEAR(waited / 60.0, 1.6, 0.05) << "one second of teleport, then the fade's wait";
  EXPECT_EQ(Manager()->ContDeath, 1);
  EXPECT_EQ(Player()->Health, Player()->VitaMassima);
  EXPECT_FALSE(Player()->CeckP);
  Vec3 p = Player()->transform().Position();
  EXPECT_NEAR(p.x, spawn.x, 0.6f);
  EXPECT_NEAR(p.y, spawn.y, 0.6f);
  // The fade's animation ends the teleport: the player is whole again and free to walk.
  Frames(60);
  EXPECT_FALSE(Player()->Sospeso);
  EXPECT_FALSE(Player()->StopPlayer);
}

TEST_F(Level1SceneTest, TheBaysZombiesComeAndThePlayerShootsThemDown) {
  // One joystick chosen before; the player walks half a second into the bay, then holds the
  // fire button while aim assist turns the gun on the nearest zombie.
  engine_->store().SetInt("SelectJoypad", 1);
  Start("20 pad axis leftx 1\n50 pad axis leftx 0\n60 pad axis righttrigger 1\n", true);
  auto zombiesLeft = [&] {
    int n = 0;
    for (auto& o : engine_->ActiveScene()->Objects())
      if (auto* z = o->GetComponent<EnemyLife>(); z && z->Vivo && o->Name() == "Zombie1L") ++n;
    return n;
  };
  ASSERT_EQ(zombiesLeft(), 2);
  const Vec3 start = Player()->transform().Position();
  float closest = 1e9f;
  for (int f = 0; f < 60 * 20 && zombiesLeft() > 0; ++f) {
    Frames(1);
    for (auto& o : engine_->ActiveScene()->Objects())
      if (o->Name() == "Zombie1L") {
        const Vec3 z = o->transform().Position();
        closest = std::min(closest, Vec2::Distance({z.x, z.y}, {start.x, start.y}));
      }
  }
  EXPECT_EQ(zombiesLeft(), 0) << "both zombies fall to the blaster";
  EXPECT_LT(closest, 5.0f) << "they came for the player from six units away";
  EXPECT_EQ(Manager()->EnemyConteggio, 2);
  EXPECT_GE(Manager()->Punteggio, 200) << "each kill scores 100 to 249";
  EXPECT_EQ(Manager()->zombi, 2);
}

TEST_F(Level1SceneTest, AtTheStartTheFloorsHazardLoopsAreOutOfEarshot) {
  // The hazards hum in the rooms ahead; the bay where the player starts hears only the music.
  Start("", true);
  Frames(3);
  Scene& scene = *engine_->ActiveScene();
  FollowCamera* camera = scene.render().MainCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(engine_->audio().Listener().has_value());
  EXPECT_EQ(*engine_->audio().Listener(), camera->transform().Position().xy())
      << "the listener stands at the camera";
  int loops = 0, heard = 0;
  AudioSource* music = nullptr;
  for (auto& o : scene.Objects())
    for (AudioSource* s : o->GetComponents<AudioSource>()) {
      if (o->Name() == "Music") music = s;
      if (!s->IsPlaying() || !s->loop || s->bus == AudioBus::Music) continue;
      ++loops;
      heard += !s->Culled();
    }
  EXPECT_GE(loops, 16) << "the electric floors and the saws";
  EXPECT_EQ(heard, 0);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(music->Culled());
  EXPECT_EQ(music->MixLevel(), engine_->audio().BusLevel(AudioBus::Music));
}

}  // namespace
}  // namespace hb
