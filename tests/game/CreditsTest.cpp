// The credits: the menu's roll scrolls to its end and closes, starts from the bottom when
// opened again and closes at once with its button; the end titles after the escape ship roll
// to their end and place the level-end screen once, and their button leads to the main menu.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/store/Store.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameComponents.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "services/PlayGameService.hpp"
#include "story/CreditiScript.hpp"
#include "support/SceneFixture.hpp"
#include "ui/MenuScript.hpp"

namespace hb {
namespace {

class CreditsTest : public ::testing::Test {
 protected:
  CreditsTest() {
    RegisterEngineComponents();
    RegisterGameComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-credits-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    EngineOptions options;
    options.storeDir = dir_;
    engine_ = std::make_unique<Engine>(options);
  }
  ~CreditsTest() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Load(const std::string& map) {
    engine_->store().SetInt("SelectJoypad", 1);  // no layout choice over the floor
    ASSERT_TRUE(engine_->scenes().LoadScene(HB_SOURCE_DIR "/tests/data/scenes/" + map));
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      engine_->clock().BeginFrame(1.0 / 60.0);
      scene().Frame();
    }
  }
  Scene& scene() { return *engine_->ActiveScene(); }
  int Count(const std::string& name) {
    int n = 0;
    for (auto& o : scene().Objects())
      if (o->Name() == name && !o->IsBeingDestroyed()) ++n;
    return n;
  }
  CreditiScript* Credits() { return scene().FindObjectOfType<CreditiScript>(true); }
  float Height() {
    return Credits()->CreditiText->gameObject().GetComponent<RectTransform>()->anchoredPosition.y;
  }
  /// Seconds the roll takes from the bottom to its stop.
  double Roll() { return Credits()->StopPoint / Credits()->velocity; }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(CreditsTest, TheMenusCreditsScrollToTheirEndCloseAndOpenAgainFromTheBottom) {
  Load("CreditsMenu.tmj");
  // The try map shows its credits at once; a menu holds them hidden until its button.
  GameObject* shown = scene().Find("Credits");
  shown->SetActive(false);
  scene().Destroy(shown);
  GameObject* menuObject = scene().CreateObject("Menu");
  MenuScript* menu = menuObject->AddComponent<MenuScript>();
  AudioSource* music = menuObject->AddComponent<AudioSource>();  // the menu's music
  music->loop = true;
  auto* credits = scene().Instantiate(TemplateNames::Credits)->GetComponent<CreditiScript>();
  menu->Credit = credits;
  credits->SoudTrack = music;
  Run(0.1);
  EXPECT_FALSE(credits->gameObject().ActiveSelf());
  menu->BuyButton();
  GameObject& roll = credits->gameObject();
  GameObject* exit = credits->ButtonExit.Get();
  ASSERT_NE(exit, nullptr);
  Run(0.4);
  EXPECT_FALSE(exit->ActiveSelf()) << "the close button comes after half a second";
  EXPECT_FALSE(music->Enabled()) << "the menu's music is off while they run";
  Run(0.2);
  EXPECT_TRUE(exit->ActiveSelf());
  EXPECT_GT(Height(), 0.0f);
  Run(Roll() - 1.2);  // 0.6 s of it gone already
  EXPECT_TRUE(roll.ActiveSelf());
  EXPECT_GT(credits->Speed, 0.0f) << "not at the end yet";
  Run(1.0);
  EXPECT_EQ(credits->Speed, 0.0f) << "stopped at the end";
  EXPECT_NEAR(Height(), credits->StopPoint, 3.0f);
  Run(4.4);  // 4.8 s after the stop
  EXPECT_TRUE(roll.ActiveSelf()) << "they stay 5 s after the stop";
  Run(0.4);
  EXPECT_FALSE(roll.ActiveSelf()) << "and then close";
  EXPECT_FALSE(exit->ActiveSelf());
  EXPECT_EQ(Height(), 0.0f) << "back at the bottom";
  EXPECT_TRUE(music->Enabled());
  EXPECT_TRUE(music->IsPlaying() || music->clip == nullptr);

  // Opened again: from the bottom; its button closes them at once, mid-scroll.
  menu->BuyButton();
  Run(2.0);
  EXPECT_TRUE(roll.ActiveSelf());
  EXPECT_GT(Height(), 100.0f);
  EXPECT_LT(Height(), 250.0f) << "scrolling from the bottom again";
  exit->GetComponent<Button>()->onClick.Invoke();
  EXPECT_FALSE(roll.ActiveSelf());
  EXPECT_EQ(Height(), 0.0f);
  // Reopened at once: the earlier closing does not come back to shut them.
  menu->BuyButton();
  Run(6.0);
  EXPECT_TRUE(roll.ActiveSelf());
}

TEST_F(CreditsTest, TheEndTitlesRollAfterTheShipAndPlaceTheLevelEndScreenOnce) {
  Load("Credits.tmj");
  Run(0.5);
  GameObject* titles = scene().Find("TitoliDiCoda");
  CreditiScript* credits = Credits();
  ASSERT_NE(credits, nullptr);
  GameObject& player = scene().FindObjectOfType<PlayerMove>()->gameObject();
  GameObject* hud = scene().Find("HUD");
  GameObject* controls = scene().Find("Controls");
  FollowCamera* camera = scene().FindObjectOfType<FollowCamera>();
  GameObject* ship = scene().Find("Ship");
  EXPECT_EQ(titles, nullptr) << "hidden until the ship is away";
  player.transform().SetPosition(ship->transform().Position() + Vec3{0, -1.2f, 0});
  Run(8.6);  // aboard, the take-off (5.4 s) and the titles 3 s later
  ASSERT_TRUE(credits->gameObject().ActiveSelf());
  EXPECT_FALSE(controls->ActiveSelf()) << "the controls go with the HUD";
  EXPECT_FALSE(hud->ActiveSelf());
  EXPECT_FALSE(scene().Find("LevelServices/Music")->GetComponent<AudioSource>()->Enabled())
      << "the floor's music is silenced";
  EXPECT_EQ(camera->Follow.Get(), nullptr) << "the camera drifts on its own";
  const float cameraAt = camera->transform().Position().y;
  Run(3.8);
  EXPECT_EQ(Height(), 0.0f) << "the roll waits 4 s";
  EXPECT_GT(camera->transform().Position().y, cameraAt + 1.0f) << "the camera drifts up";
  Run(0.4);
  EXPECT_GT(Height(), 0.0f);
  GameObject* menuButton = credits->ButtonExit.Get();
  Run(9.5);
  EXPECT_FALSE(menuButton->ActiveSelf());
  Run(0.6);
  EXPECT_TRUE(menuButton->ActiveSelf()) << "the way to the menu 10 s into the scroll";
  for (int i = 0; i < 60 * 60 && credits->Speed > 0; ++i) Run(1.0 / 60.0);
  EXPECT_EQ(credits->Speed, 0.0f) << "stopped at the end";
  EXPECT_NEAR(Height(), credits->StopPoint, 3.0f);
  Run(4.8);
  EXPECT_EQ(Count("EndLevel"), 0) << "5 s after the stop";
  Run(0.4);
  EXPECT_EQ(Count("EndLevel"), 1);
  EXPECT_FALSE(credits->gameObject().ActiveSelf());
  EXPECT_TRUE(player.ActiveSelf()) << "the player is back";
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_TRUE(controls->ActiveSelf());
  auto* service = scene().FindObjectOfType<PlayGameService>();
  EXPECT_EQ(std::count(service->Reported().begin(), service->Reported().end(), "TrofeContinua"), 1);
  // Asked again (as every frame at the stop would): still one screen.
  credits->EndLevel();
  Run(1.0);
  EXPECT_EQ(Count("EndLevel"), 1);
}

TEST_F(CreditsTest, TheEndTitlesButtonLeadsToTheMainMenu) {
  Load("Credits.tmj");
  Run(0.5);
  CreditiScript* credits = Credits();
  credits->gameObject().SetActive(true);
  Run(14.2);
  GameObject* menuButton = credits->ButtonExit.Get();
  ASSERT_TRUE(menuButton->ActiveSelf());
  test::LogCapture log;  // the game has no main menu scene yet: its load fails
  menuButton->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(engine_->scenes().BusyWith(), "Menu");
}

}  // namespace
}  // namespace hb
