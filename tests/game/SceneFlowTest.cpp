// Scene changes, the save slot and checkpoints, played headless through the game's runner on
// the real floors and on the save test floor (tests/data/flow).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/SceneManager.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/ui/Image.hpp"
#include "game/Caricamento.hpp"
#include "game/ContinueGame.hpp"
#include "game/EndLevelScript.hpp"
#include "game/LevelExit.hpp"
#include "game/LoadingBar.hpp"
#include "game/SavedCollider.hpp"
#include "game/SavedSystem.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "story/Door.hpp"
#include "support/GameFixture.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

// The macro must expand to a string literal, since it is joined to the next literal at compile
// time. The slash at the end lets a test append a bare file name.
const std::string kFlow = HB_TEST_DATA_DIR "/flow/";

/// A window that draws nothing and tells when a frame has been drawn.
class DrawnFrames : public RenderBackend {
 public:
  // Called from End, once the frame's drawing is over. It may stay empty, because End tests it
  // before calling.
  std::function<void()> drawn;
  Vec2 ViewSize() const override { return {1920, 1080}; }
  void Begin(Color) override {}
  void DrawSprite(const Sprite&, const Vec2[4], Color, bool) override {}
  void DrawImageRegion(const std::string&, int, int, int, int, const Vec2[4], Color) override {}
  void FillRect(Vec2, Vec2, Color) override {}
  void End() override {
    if (drawn) drawn();
  }
  bool SaveScreenshot(const std::filesystem::path&, std::string&) override { return false; }
};

// Each test owns a store folder, an engine opened on it and a runner that advances the engine.
// Start loads a scene and makes the runner, and Frames moves time on. A scene change destroys the
// old objects, so pointers from Find must be fetched again afterwards, while S() looks up the
// running scene at every call.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    RegisterGameComponents();
    // The test's name keeps the tests of one run apart. The folder is emptied before Restart opens
    // the store, so nothing from an earlier run with the same seed leaks in.
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-flow-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    Restart();
  }
  ~SceneFlowTest() override {
    // The runner was built on *engine_, so it goes first. The engine goes before the folder, so
    // that no open store is left working on deleted files.
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  /// A new start of the game on the same store folder.
  void Restart() {
    // Both are released by hand, because assigning a new engine directly would construct it while
    // the old one still had the same store folder open. dir_ stays untouched, so whatever reached
    // the disk is found again.
    runner_.reset();
    engine_.reset();
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    // The layout was chosen before: its panel, which holds the game still, stays away.
    engine_->store().SetInt("SelectJoypad", 1);
    // The game has no door template of its own yet: the save floor's door variant uses this.
    engine_->templates().Add(
        "test/Door",
        Json{{"name", "Door"},
             {"components", {{"BoxCollider2D", {{"isTrigger", true}}}, {"Door", Json::object()}}}});
  }
  void Start(const std::string& scene, const std::string& script = "",
             RenderBackend* window = nullptr) {
    ASSERT_TRUE(engine_->scenes().LoadScene(scene));
    Runner::Options run;
    if (!script.empty()) {
      // The runner takes its input script as a file path, so the text is written out first. The
      // folder has to be created for it, since the constructor deleted it.
      std::filesystem::create_directories(dir_);
      run.inputFile = (dir_ / "input.txt").string();
      std::ofstream(run.inputFile) << script;
    }
    Runner::Platform platform;
    platform.window = window;
    runner_ = std::make_unique<Runner>(*engine_, run, platform);
    ASSERT_TRUE(runner_->LoadInput());
  }
  void Frames(int n) {
    // The step is fixed, so 60 frames are one second of game time; the frame counts in the tests
    // are built on that.
    for (int i = 0; i < n; ++i) runner_->Frame(1.0 / 60.0);
  }
  /// Steps until the running scene is `name`, at most `limit` frames; false if it never is.
  bool FramesUntilScene(const std::string& name, int limit = 10) {
    for (int i = 0; i < limit; ++i) {
      // The name is checked before each step, so a scene that is already running costs no frame.
      // The check after the loop covers the last step.
      if (engine_->scenes().ActiveSceneName() == name) return true;
      Frames(1);
    }
    return engine_->scenes().ActiveSceneName() == name;
  }
  Scene& S() { return *engine_->ActiveScene(); }
  template <class T>
  T* Find() {
    return S().FindObjectOfType<T>(true);
  }
  int Count(std::string_view name) {
    int n = 0;
    for (auto& o : S().Objects())
      if (o->Name() == name && !o->IsBeingDestroyed()) ++n;
    return n;
  }
  Store& store() { return engine_->store(); }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
};

TEST_F(SceneFlowTest, ChangeStoresTheStarsShowsTheScreenFillsTheBarsAndSwitches) {
  // What each drawn frame showed of the loading screen (-1: none).
  DrawnFrames window;
  std::vector<float> shown, right, left;
  // The bar is looked up anew in every drawn frame, because it appears with the request and
  // disappears with the old scene.
  window.drawn = [&] {
    LoadingBar* bar = Find<LoadingBar>();
    shown.push_back(bar ? bar->TempoDiCaricamento : -1);
    right.push_back(bar ? bar->Barradestra->FillAmount() : -1);
    left.push_back(bar ? bar->Barrasinistra->FillAmount() : -1);
  };
  Start("Level1", "", &window);
  Frames(2);
  GameManager* gm = Find<GameManager>();
  // The new count exists only in the game manager until CambiaScena stores it, which the check
  // right after that call relies on.
  gm->StelleLV4 = 3;
  engine_->clock().SetTimeScale(0.25f);  // slowed down (an EMP blast) when the change comes
  Handle<GameObject> oldPlayer = S().FindWithTag("Player");

  // Frames drawn before the request are dropped, so that front() is the first frame drawn after
  // it.
  shown.clear(), right.clear(), left.clear();
  gm->CambiaScena("Level2");
  EXPECT_EQ(store().GetInt("StelleLV4"), 3) << "the stars are stored before anything else";
  LoadingBar* bar = Find<LoadingBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->gameObject().ActiveInHierarchy());
  ASSERT_TRUE(bar->Barradestra && bar->Barrasinistra);
  EXPECT_TRUE(FramesUntilScene("Level2"));
  // The frames drawn while loading, the first one included, show the screen; the first frame
  // of the new scene shows none.
  Frames(1);
  // At least two loading frames and one frame of the new scene are needed. A run of {0, 0.5, 1,
  // -1}, for example, becomes {0, 0.5, 1} once the last entry is taken off, and the checks below
  // look at that rest.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), -1.0f);
  shown.pop_back(), right.pop_back(), left.pop_back();
  EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](float v) { return v < 0; }))
      << "the loading screen is drawn from the frame of the request on";
  ASSERT_EQ(S().Name(), "Level2");
  EXPECT_EQ(shown.front(), 0.0f);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](float v) { return v > 0 && v < 1; }))
      << "the bars move on while the scene loads";
  EXPECT_EQ(shown.back(), 1.0f) << "reported 0.9 reads as full";
  EXPECT_EQ(right.back(), 1.0f) << "and the last frame before the switch shows full bars";
  // The two vectors hold one entry per drawn frame, so this compares both bars frame by frame and
  // not just at the end.
  EXPECT_EQ(left, right);

  // The new scene is running, nothing of the old one is left, the store reached the disk.
  EXPECT_FALSE(oldPlayer) << "the old scene's objects are gone";
  EXPECT_EQ(Find<LoadingBar>(), nullptr) << "the loading screen went with the old scene";
  ASSERT_NE(Find<GameManager>(), nullptr);
  EXPECT_EQ(Find<GameManager>()->Level, 2);
  EXPECT_EQ(Find<GameManager>()->StelleLV4, 3) << "the new scene read the store again";
  EXPECT_EQ(engine_->clock().TimeScale(), 1.0f);
  EXPECT_TRUE(S().FindWithTag("Player")->GetComponent<PlayerMove>()->Started())
      << "the new scene's objects are created and started";
  // A second Store opened on the same folder reads what is on disk, so values held only in the
  // engine's memory cannot satisfy this check.
  EXPECT_EQ(Store(dir_ / "store").GetInt("StelleLV4"), 3) << "the change flushed the store";
}

TEST_F(SceneFlowTest, ASecondChangeDuringALoadIsIgnoredWithOneLine) {
  Start("Level1");
  Frames(2);
  Find<GameManager>()->CambiaScena("Level2");
  Frames(1);
  // The capture begins after the first request, so the single line expected below can only come
  // from the second one or what it sets off.
  test::LogCapture log;
  Find<GameManager>()->CambiaScena("Level1");
  int ignored = static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [](auto& l) {
    return l.find("ignored") != std::string::npos;
  }));
  EXPECT_EQ(ignored, 1);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(Count("LoadingBar"), 1) << "no second loading screen";
  ASSERT_TRUE(FramesUntilScene("Level2"));
  // A request that had been queued instead of ignored would get these frames to bring Level1 back.
  Frames(20);
  EXPECT_EQ(S().Name(), "Level2") << "no second load followed";
  EXPECT_EQ(engine_->scenes().Pending(), nullptr);
}

TEST_F(SceneFlowTest, AFailedLoadLeavesTheSceneRunningWithoutTheScreen) {
  Start("Level1");
  Frames(2);
  // The address is kept as well as the name: a reload of Level1 would have the right name but be
  // another scene object.
  Scene* running = &S();
  test::LogCapture log;
  Find<GameManager>()->CambiaScena("NoSuchFloor");
  Frames(6);
  EXPECT_EQ(&S(), running);
  EXPECT_EQ(S().Name(), "Level1");
  EXPECT_TRUE(log.Contains("cannot load scene \"NoSuchFloor\""))
      << testing::PrintToString(log.lines);
  EXPECT_EQ(Count("LoadingBar"), 0) << "the loading screen is removed";
  // Still playable: time goes on, and the next change is not refused.
  float t = engine_->clock().Time();
  Frames(3);
  EXPECT_GT(engine_->clock().Time(), t);
  Find<GameManager>()->CambiaScena("Level2");
  EXPECT_TRUE(FramesUntilScene("Level2"));
}

// Walks to the save station, then starts the game again and continues from the slot the way the
// command line and the menu do.
TEST_F(SceneFlowTest, SaveThenContinueRestoresTheFloorAtTheStation) {
  const std::string floor = kFlow + "SaveFloorDoor.tmj";
  // The numbers in the script are frames, so Right is held for 140 frames, or about 2.3 s.
  Start(floor, "10 key down Right\n150 key up Right\n");
  Frames(5);
  GameManager* gm = Find<GameManager>();
  // The counts are set before the player reaches the station, so the save must pick them up. The
  // same 2 and 7 are expected in the store and, after the restart, in the new floor's game
  // manager.
  gm->ContDeath = 2;
  gm->EnemyConteggio = 7;
  int score = gm->Punteggio;
  Frames(145);  // the station has been reached and its sequence is under way
  SavedCollider* station = Find<SavedCollider>();
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(store().GetInt("Salvataggio"), 3);
  EXPECT_EQ(store().GetInt("NumeroMorti"), 2);
  EXPECT_EQ(store().GetInt("NemiciUccisi"), 7);
  EXPECT_EQ(Find<GameManager>()->Punteggio, score + 500);
  float savedX = store().GetFloat("playersX3");
  EXPECT_NEAR(savedX, 14.5f, 1.2f) << "the player's position at the station";
  EXPECT_FALSE(station->GetComponent<Collider2D>()->Enabled()) << "one save per visit";
  EXPECT_EQ(Find<Door>()->ChiusaAChiave, true);
  // Four seconds let the station's sequence play on before the engine is thrown away.
  Frames(240);

  // From here on only the store folder links the two sessions; every object pointer taken above is
  // stale.
  Restart();
  ASSERT_EQ(ContinueGame::SavedFloor(store()), "Level3");
  ASSERT_TRUE(engine_->scenes().LoadScene("Level1"));  // the first scene stands for the menu
  std::string error;
  // The slot names Level3, but the floor is passed explicitly, so the test map is loaded in its
  // place.
  ASSERT_TRUE(ContinueGame::Press(S(), floor, error)) << error;
  EXPECT_EQ(store().GetInt("Attivo"), 1);
  // The runner is made directly, because Start would load a scene of its own while the one asked
  // for by Press is still to come.
  runner_ = std::make_unique<Runner>(*engine_, Runner::Options{}, Runner::Platform{});
  ASSERT_TRUE(FramesUntilScene("SaveFloorDoor"));
  Frames(1);
  EXPECT_EQ(Find<SavedCollider>(), nullptr) << "the station is gone for this visit";
  EXPECT_EQ(Count("RemovedCoin"), 0);
  EXPECT_FALSE(Find<Door>()->ChiusaAChiave) << "the listed door is unlocked";
  EXPECT_EQ(Find<Door>()->NumeroChiave, 0);
  EXPECT_EQ(Find<GameManager>()->ContDeath, 2);
  EXPECT_EQ(Find<GameManager>()->EnemyConteggio, 7);
  EXPECT_TRUE(Find<SavedSystem>()->InCaricamento);
  Frames(80);  // 1.3 s after the start the player is back at the station
  EXPECT_FALSE(Find<SavedSystem>()->InCaricamento);
  EXPECT_NEAR(S().FindWithTag("Player")->transform().Position().x, savedX, 0.05f);
}

TEST_F(SceneFlowTest, ContinueNeedsASaveOnAStoryFloor) {
  // An empty slot, a floor outside the story and a negative number must all give a result that
  // tests false.
  for (int slot : {0, 20, -1}) {
    store().SetInt("Salvataggio", slot);
    EXPECT_FALSE(ContinueGame::SavedFloor(store())) << slot;
  }
  store().SetInt("Salvataggio", 10);
  EXPECT_EQ(ContinueGame::SavedFloor(store()), "Level10");
}

TEST_F(SceneFlowTest, CheckpointFlashesTheHudAndIsWhereTheDeadPlayerComesBack) {
  // From x 4.5 the checkpoint at x 7.5 is three units, 0.6 s, away: walk 0.8 s and stop.
  Start(kFlow + "SaveFloor.tmj", "10 key down Right\n58 key up Right\n");
  Frames(5);
  Caricamento* hud = Find<Caricamento>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->ImGCaricamnto);
  EXPECT_FALSE(hud->ImGCaricamnto->Enabled());
  // Together with the five frames above this reaches frame 60, two after the key is released. At 5
  // units a second the 0.8 s walk covers 4 units, from x 4.5 to about 8.5, one past the
  // checkpoint.
  Frames(55);
  PlayerMove* player = S().FindWithTag("Player")->GetComponent<PlayerMove>();
  EXPECT_TRUE(hud->ImGCaricamnto->Enabled()) << "passing the checkpoint shows the image";
  Vec3 spawn = player->Spawnpoint;
  EXPECT_NEAR(spawn.x, 7.5f, 0.8f);
  Frames(static_cast<int>(hud->TempoDiCaricamentoCeckpoint * 60) + 5);
  EXPECT_FALSE(hud->ImGCaricamnto->Enabled()) << "and hides it again after its time";

  // Walk on, die, and come back at the checkpoint with full health.
  Vec3 p = player->transform().Position();
  // The player is put 3 units further on before dying, so that coming back at the checkpoint
  // differs from coming back on the spot.
  player->Body().SetPosition({p.x + 3, p.y, p.z});
  Frames(2);
  player->Health = 0;
  // The wait is one second plus the game manager's own delay, turned into frames, with ten more as
  // a margin.
  Frames(static_cast<int>((1.0f + Find<GameManager>()->TempoDiAttesaDeath) * 60) + 10);
  EXPECT_EQ(Find<GameManager>()->ContDeath, 1);
  EXPECT_EQ(player->Health, player->VitaMassima);
  EXPECT_NEAR(player->transform().Position().x, spawn.x, 0.05f);
}

TEST_F(SceneFlowTest, TheExitHatchEndsTheFloorOnceForThePlayerOnlyAndItsScreenLeadsOn) {
  Start("Level1");
  Frames(2);
  LevelExit* exit = Find<LevelExit>();
  ASSERT_NE(exit, nullptr) << "Level1 has its way out";
  // Each call makes a new tagged object with a collider. The tests hand it straight to
  // OnTriggerEnter, so neither positions nor physics steps matter.
  auto toucher = [&](std::string_view tag) -> Collider2D& {
    GameObject* o = S().CreateObject(std::string(tag));
    o->SetTag(std::string(tag));
    return *o->AddComponent<BoxCollider2D>();
  };
  for (std::string_view tag : {Tags::Enemy, Tags::Altri, Tags::Bullet}) {
    exit->OnTriggerEnter(toucher(tag));
    EXPECT_EQ(Count("EndLevel"), 0) << tag << " does not end the floor";
  }
  exit->OnTriggerEnter(toucher(Tags::Player));
  EXPECT_EQ(Count("EndLevel"), 1) << "the player ends the floor on its level-end screen";
  exit->OnTriggerEnter(toucher(Tags::Player));
  EXPECT_EQ(Count("EndLevel"), 1) << "a second touch places no second screen";
  EXPECT_EQ(engine_->scenes().Pending(), nullptr) << "the screen, not the hatch, leads on";

  EndLevelScript* end = Find<EndLevelScript>();
  ASSERT_NE(end, nullptr);
  // The wait ends as soon as the count is finished, and 600 frames, ten seconds, keep a screen
  // that never finishes from hanging the test.
  for (int i = 0; i < 600 && !end->Finished(); ++i) Frames(1);
  ASSERT_TRUE(end->Finished());
  EXPECT_GE(store().GetInt("StelleLV1"), 1) << "the count stores the floor's stars";
  end->ADS();
  EXPECT_EQ(Count("LoadingBar"), 1) << "the next floor loads behind the loading screen";
  ASSERT_TRUE(FramesUntilScene("Level2"));
}

TEST_F(SceneFlowTest, RestartAfterItsAdvertPlaysTheFloorAgainWithTheStarsButNotTheCoins) {
  Start("Level1");
  Frames(2);
  const int coins = store().GetInt("NumberCoin");
  // The floor restarts under the same name, so the name cannot show that anything happened. The
  // handle going empty proves that the old scene was really replaced.
  Handle<GameManager> before = Find<GameManager>();
  GameObject* screen = before->Instantiate(TemplateNames::EndLevel);
  ASSERT_NE(screen, nullptr);
  EndLevelScript* end = screen->GetComponent<EndLevelScript>();
  for (int i = 0; i < 600 && !end->Finished(); ++i) Frames(1);
  ASSERT_TRUE(end->Finished());
  // This makes sure coins were earned in memory; otherwise finding the old number after the
  // restart would prove nothing.
  ASSERT_GT(Find<UI_script>()->NumberCoin, coins) << "a deathless floor earns coins";
  end->Restart();
  EXPECT_EQ(Count("LoadingBar"), 0) << "the advert comes first";
  Frames(1);
  EXPECT_EQ(engine_->scenes().BusyWith(), "Level1") << "then the running floor loads again";
  for (int i = 0; i < 120 && before; ++i) Frames(1);
  ASSERT_FALSE(before) << "the floor was played again";
  EXPECT_EQ(S().Name(), "Level1");
  EXPECT_EQ(Find<GameManager>()->StelleLV1, 1) << "the stars were stored at the end of the count";
  EXPECT_EQ(Find<UI_script>()->NumberCoin, coins) << "the coins earned were never stored";
}

}  // namespace
}  // namespace hb
