// The shipped content as the game meets it: every template places and every scene loads and runs
// without a complaint, and what the services keep survives a restart.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/ObjectBuilder.hpp"
#include "engine/data/StateDump.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/ServiceIds.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

/// Warnings and errors logged while alive.
class Complaints {
 public:
  Complaints() {
    old_ = Log::SetSink([this](Log::Level level, const std::string& line) {
      if (level != Log::Level::Info) lines.push_back(line);
    });
  }
  ~Complaints() { Log::SetSink(std::move(old_)); }
  std::vector<std::string> lines;

 private:
  Log::Sink old_;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += "\n  " + l;
  return all;
}

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    RegisterEngineComponents();
    RegisterGameComponents();
    Log::ResetOnce();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ContentTest() override { std::filesystem::remove_all(dir_); }

  std::unique_ptr<Engine> NewEngine() {
    EngineOptions options;
    options.storeDir = dir_ / "store";
    return std::make_unique<Engine>(options);
  }

  /// Every shipped template's name ("Bullet/3"), but the one only its map completes (its spawn
  /// points are map objects; the scene pass loads it where it is used).
  static std::vector<std::string> TemplateNames(Engine& engine) {
    const std::filesystem::path root = engine.assets().AssetDir() / "templates";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".json") continue;
      std::string name = std::filesystem::relative(entry.path(), root).replace_extension().string();
      if (name != "enemies/Ambush") names.push_back(name);
    }
    return names;
  }

  std::filesystem::path dir_;
};

TEST_F(ContentTest, EveryTemplatePlacesWithoutAComplaint) {
  auto engine = NewEngine();
  int placed = 0;
  for (const std::string& name : TemplateNames(*engine)) {
    Scene scene(*engine, "Templates");
    Complaints complaints;
    scene.BeginBuild();
    GameObject* o = scene.Instantiate(name);
    scene.EndBuild();
    EXPECT_NE(o, nullptr) << name;
    EXPECT_TRUE(complaints.lines.empty()) << name << ":" << Joined(complaints.lines);
    ++placed;
  }
  EXPECT_GT(placed, 40);
}

// A template placed once is copied from what was read then: every template's copy must be
// what building it from its data gives (compared before any of its code runs).
TEST_F(ContentTest, EveryTemplatesPreparedCopyIsWhatItsDataBuilds) {
  auto engine = NewEngine();
  int compared = 0;
  for (const std::string& name : TemplateNames(*engine)) {
    const Json* json = engine->templates().Find(name);
    ASSERT_NE(json, nullptr) << name;
    auto dump = [&](bool fromData) {
      Scene scene(*engine, "Templates");
      scene.BeginBuild();
      if (fromData) {
        LoadContext ctx(&engine->assets());
        ObjectBuilder::Build(scene, *json, ctx, nullptr);
        ctx.RunDeferred();
      } else {
        scene.Instantiate(name);
      }
      Json d = StateDump::Capture(scene, 0);
      scene.EndBuild();
      return d;
    };
    Json built = dump(true);
    dump(false);  // placed once: prepared
    EXPECT_EQ(dump(false), built) << name;
    ++compared;
  }
  EXPECT_GT(compared, 40);
}

// Interface sounds and the sound manager's effects are the player's own, not placed in the world:
// heard wherever the camera is. Music is on its own bus, under the effects.
TEST_F(ContentTest, InterfaceSoundsAreNotSpatialAndTheMusicIsOnItsBus) {
  auto engine = NewEngine();
  int interface = 0;
  for (const std::string& name : TemplateNames(*engine)) {
    Scene scene(*engine, "Templates");
    scene.BeginBuild();
    GameObject* o = scene.Instantiate(name);
    scene.EndBuild();
    ASSERT_NE(o, nullptr) << name;
    for (AudioSource* s : o->GetComponentsInChildren<AudioSource>(true)) {
      if (!s->gameObject().GetComponentInParent<RectTransform>()) continue;
      EXPECT_FALSE(s->spatial) << name << ": " << s->gameObject().Name();
      ++interface;
    }
    if (name != "LevelServices") continue;
    for (AudioSource* s : o->GetComponentsInChildren<AudioSource>(true)) {
      const bool music = s->gameObject().Name() == "Music";
      EXPECT_EQ(s->bus, music ? AudioBus::Music : AudioBus::Effects) << s->gameObject().Name();
      EXPECT_TRUE(music || !s->spatial) << s->gameObject().Name();
    }
  }
  EXPECT_GE(interface, 4);
}

TEST_F(ContentTest, EverySceneLoadsAndRunsTwoSecondsWithoutAComplaint) {
  auto engine = NewEngine();
  for (const auto& entry :
       std::filesystem::directory_iterator(engine->assets().AssetDir() / "scenes")) {
    if (entry.path().extension() != ".tmj") continue;
    const std::string name = entry.path().stem().string();
    Complaints complaints;
    ASSERT_TRUE(engine->scenes().LoadScene(name)) << name;
    for (int i = 0; i < 120; ++i) {
      engine->clock().BeginFrame(1.0 / 60.0);
      engine->ActiveScene()->Frame();
    }
    EXPECT_TRUE(complaints.lines.empty()) << name << ":" << Joined(complaints.lines);
  }
}

TEST_F(ContentTest, TheFirstFloorsAchievementSurvivesARestart) {
  const std::string id = [&] {
    auto engine = NewEngine();
    return ServiceIds::Game().Achievement("TrofeoPrimoImpatto");
  }();
  {
    auto engine = NewEngine();
    ASSERT_TRUE(engine->scenes().LoadScene("Level1"));
    for (int i = 0; i < 5; ++i) {
      engine->clock().BeginFrame(1.0 / 60.0);
      engine->ActiveScene()->Frame();
    }
  }
  EXPECT_TRUE(std::filesystem::exists(dir_ / "store" / "services.txt"));
  auto engine = NewEngine();
  auto* local = dynamic_cast<LocalGameServices*>(&engine->gameServices());
  ASSERT_NE(local, nullptr);
  EXPECT_TRUE(local->IsUnlocked(id)) << "starting the first floor unlocked it, and it was kept";
}

}  // namespace
}  // namespace hb
