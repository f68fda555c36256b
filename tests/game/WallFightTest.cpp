// A fight by a wall, on the small corridor map of tests/data/scenes: the player stands on the
// upper walkable row, right under the wall's face, and a walker comes for him along the lower
// row, so at point-blank it is below and beside the gun.
#include <filesystem>
#include <fstream>

#include "enemies/common/EnemyLife.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/platform/Runner.hpp"
#include "support/GameFixture.hpp"
#include "weapons/Bullet2.hpp"

namespace hb {
namespace {

class WallFightTest : public ::testing::Test {
 protected:
  WallFightTest() {
    RegisterGameComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-wallfight-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    // The layout was chosen before: its panel, which holds the game still, stays away.
    engine_->store().SetInt("SelectJoypad", 1);
  }
  ~WallFightTest() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// Loads the corridor; the script first taps the one-joystick layout, as a first start asks.
  void Start(const std::string& script) {
    ASSERT_TRUE(engine_->scenes().LoadScene(HB_SOURCE_DIR "/tests/data/scenes/Corridor.tmj"));
    std::filesystem::path file = dir_ / "input.txt";
    std::ofstream(file) << "5 touch down 9 760 560\n8 touch up 9\n" << script;
    Runner::Options run;
    run.inputFile = file.string();
    runner_ = std::make_unique<Runner>(*engine_, run, Runner::Platform{});
    ASSERT_TRUE(runner_->LoadInput());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner_->Frame(1.0 / 60.0);
  }
  PlayerMove& Player() { return *engine_->ActiveScene()->FindObjectOfType<PlayerMove>(); }
  GameObject* Walker() {
    GameObject* w = engine_->ActiveScene()->Find("Walker");
    return w && !w->IsBeingDestroyed() ? w : nullptr;
  }
  bool WalkerAlive() {
    GameObject* w = Walker();
    return w && w->GetComponent<EnemyLife>()->Vivo;
  }
  float Apart() {
    return Vec2::Distance(Walker()->transform().Position().xy(),
                          Player().transform().Position().xy());
  }
  /// Plays until the walker stands within a unit of the player.
  int UntilPointBlank() {
    int f = 0;
    for (; f < 60 * 10 && WalkerAlive() && Apart() > 1.0f; ++f) Frames(1);
    return f;
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
};

TEST_F(WallFightTest, AZombieHuggingThePlayerBitesWithEverySwingThatReachesHim) {
  Start("");
  UntilPointBlank();
  ASSERT_TRUE(WalkerAlive());
  ASSERT_LE(Apart(), 1.0f);
  // A swing every half second; it pushes him along the corridor and stays on him.
  int bites = 0;
  for (int f = 0, last = Player().Health; f < 75; ++f) {
    Frames(1);
    bites += Player().Health < last;
    last = Player().Health;
  }
  EXPECT_LE(Apart(), 1.0f);
  EXPECT_GE(bites, 2) << "not just the first bite of the visit";
}

TEST_F(WallFightTest, AZombieAtPointBlankBelowTheGunIsShotDown) {
  // Fire is held from the moment the walker is at point-blank (frame 280 on this map; checked
  // below), with aim assist turning the gun down onto it.
  Start("280 pad axis righttrigger 1\n");
  Frames(270);
  ASSERT_TRUE(WalkerAlive());
  ASSERT_LE(Apart(), 1.3f) << "the walker has come to the player";
  Frames(10);
  int f = 0;
  for (; f < 90 && WalkerAlive(); ++f) Frames(1);
  EXPECT_FALSE(WalkerAlive())
      << "three hits in under a second and a half, not shots lost in the wall";
  // The gun points down at it, and so does the muzzle: below the grip, not up in the wall.
  Vec2 grip = Player().Weapon->transform().Position().xy();
  Vec2 muzzle = Player().PointShoot->transform().Position().xy();
  EXPECT_LT(muzzle.y, grip.y);
}

TEST_F(WallFightTest, ShotsFiredIntoTheWallHeIsPressedAgainstStopAtItsFace) {
  // Alone, he walks into the corridor's east end (its wall's face at x 20) and fires into it:
  // his muzzle reaches into the wall, and the shots stop on its face, not inside it.
  Start("20 key down Right\n120 pad axis righttrigger 1\n");
  engine_->ActiveScene()->Destroy(Walker());
  Frames(120);
  ASSERT_GT(Player().PointShoot->transform().Position().x, 20.0f) << "the muzzle is in the wall";
  int stopped = 0;
  for (int f = 0; f < 60; ++f) {
    Frames(1);
    for (auto& o : engine_->ActiveScene()->Objects())
      if (auto* b = o->GetComponent<Bullet2>(); b && b->Stopped()) {
        ++stopped;
        EXPECT_LT(o->transform().Position().x, 20.0f) << "frame " << f;
      }
  }
  EXPECT_GT(stopped, 0);
}

}  // namespace
}  // namespace hb
