#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/platform/SdlEventTranslator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/store/Store.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameComponents.hpp"
#include "game/names/SceneNames.hpp"
#include "game/names/Tags.hpp"
#include "story/DialogueManager.hpp"
#include "story/texts/Texts.hpp"
#include "ui/Menu_Pause_Script.hpp"

namespace hb {
namespace {

SDL_Event KeyDown(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  return e;
}
SDL_Event KeyUp(SDL_Keycode sym) {
  SDL_Event e = KeyDown(sym);
  e.type = SDL_KEYUP;
  return e;
}
SDL_Event PadButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}
SDL_Event WindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

/// The small camera-cut floor (player, HUD, controls, services, the first zombie's reveal with
/// the player's lines), run by the game loop on a store folder of its own, with platform
/// events handed to it as SDL gives them.
class PauseMenuTest : public ::testing::Test {
 protected:
  /// The running test's full name: the cases CTest runs side by side each get their own
  /// store folder.
  static std::string TestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string n = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : n)
      if (c == '/') c = '_';
    return n;
  }
  PauseMenuTest() : dir_(std::filesystem::temp_directory_path() / ("hb-pause-" + TestName())) {
    RegisterEngineComponents();
    RegisterGameComponents();
    Log::ResetOnce();
    std::filesystem::remove_all(dir_);
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    engine_->store().SetInt("SelectJoypad", 1);  // no layout choice over the floor
    EXPECT_TRUE(engine_->scenes().LoadScene(HB_SOURCE_DIR "/tests/data/scenes/CameraCuts.tmj"));
    Runner::Platform platform;
    platform.poll = [this](Input& in) {
      std::vector<InputEvent> out;
      for (const SDL_Event& e : pending_) translator_.Translate(e, out);
      pending_.clear();
      for (const InputEvent& e : out) in.Apply(e);
    };
    runner_ = std::make_unique<Runner>(*engine_, Runner::Options{}, platform);
    Frames(30);
  }
  ~PauseMenuTest() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner_->Frame(1.0 / 60.0);
  }
  /// One SDL event in the next frame, then `after` frames.
  void Send(const SDL_Event& e, int after = 2) {
    pending_.push_back(e);
    Frames(after);
  }
  Scene& S() { return *engine_->ActiveScene(); }
  int Menus() {
    int n = 0;
    for (auto& o : S().Objects())
      if (o->Name() == "MenuPausa" && !o->IsBeingDestroyed()) ++n;
    return n;
  }
  Menu_Pause_Script* Menu() { return S().FindObjectOfType<Menu_Pause_Script>(true); }
  void Press(const std::string& path) {
    GameObject* o = S().Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<Button>()->Press();
  }
  float Scale() { return engine_->clock().TimeScale(); }
  /// What the store file on disk holds.
  std::string OnDisk() {
    std::ifstream f(dir_ / "store" / "store.txt");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  /// Opens the menu with Escape and lets its opening run.
  void OpenWithEscape() {
    Send(KeyDown(SDLK_ESCAPE), 1);
    Send(KeyUp(SDLK_ESCAPE), 20);
    ASSERT_EQ(Menus(), 1);
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
  SdlEventTranslator translator_;
  std::vector<SDL_Event> pending_;
};

TEST_F(PauseMenuTest, FreezesTheGameWhileItsOwnAnimationAndTheMusicGoOn) {
  GameObject* player = S().FindWithTag(Tags::Player);
  AudioSource* music = S().Find("LevelServices/Music")->GetComponent<AudioSource>();
  ASSERT_TRUE(player && music);
  ASSERT_TRUE(music->IsPlaying());
  Send(KeyDown(SDLK_ESCAPE), 1);
  Send(KeyUp(SDLK_ESCAPE), 1);
  Menu_Pause_Script* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Scale(), 0.0f);
  // Walking while paused: the player stays where he is, game time stands still, the music and
  // the menu's opening (real time) go on.
  const Vec3 at = player->transform().Position();
  const double gameTime = engine_->clock().Time();
  const float song = music->Time();
  pending_.push_back(KeyDown(SDLK_RIGHT));
  Frames(60);
  EXPECT_EQ(player->transform().Position().x, at.x);
  EXPECT_EQ(engine_->clock().Time(), gameTime);
  EXPECT_NEAR(music->Time() - song, 1.0f, 0.05f);
  EXPECT_FLOAT_EQ(menu->GetComponent<CanvasGroup>()->alpha, 1.0f) << "the menu faded in";
  EXPECT_FLOAT_EQ(S().Find("MenuPausa/Panel")->transform().LocalScale().x, 1.0f);
  // Resume: the game goes on at once, the menu fades out and is gone half a second later.
  Press("MenuPausa/Panel/Resume");
  EXPECT_EQ(Scale(), 1.0f);
  Frames(10);
  EXPECT_GT(player->transform().Position().x, at.x) << "he walks again";
  EXPECT_LT(menu->GetComponent<CanvasGroup>()->alpha, 1.0f);
  Frames(25);
  EXPECT_EQ(Menus(), 0);
}

// Every way in opens one menu, and a second press of any of them while it is open does
// nothing. Losing the window also writes the store at once.
struct WayIn {
  const char* name;
  const char* button;             // a canvas button pressed, or
  std::vector<SDL_Event> events;  // platform events, one a frame
  bool flushes;
};
void PrintTo(const WayIn& way, std::ostream* os) {
  *os << way.name;
}

class PauseMenuWaysTest : public PauseMenuTest, public ::testing::WithParamInterface<WayIn> {
 protected:
  void Way() {
    const WayIn& way = GetParam();
    if (way.button) Press(way.button);
    for (const SDL_Event& e : way.events) Send(e, 1);
    Frames(2);
  }
};

TEST_P(PauseMenuWaysTest, OpensOnceAndAgainAfterResume) {
  engine_->store().SetInt("PauseTest", 7);  // something not yet on disk
  ASSERT_TRUE(engine_->store().Dirty());
  ASSERT_EQ(Menus(), 0);
  Way();
  EXPECT_EQ(Menus(), 1);
  EXPECT_EQ(Scale(), 0.0f);
  if (GetParam().flushes) {
    EXPECT_FALSE(engine_->store().Dirty());
    EXPECT_NE(OnDisk().find("i PauseTest 7"), std::string::npos);
  }
  Way();
  EXPECT_EQ(Menus(), 1) << "a second press while it is open";
  Press("MenuPausa/Panel/Resume");
  Way();
  EXPECT_EQ(Menus(), 1) << "nor while it closes";
  Frames(40);
  EXPECT_EQ(Menus(), 0);
  Way();
  EXPECT_EQ(Menus(), 1) << "it opens again once it has gone";
}

INSTANTIATE_TEST_SUITE_P(
    Pause, PauseMenuWaysTest,
    ::testing::Values(
        WayIn{"HudButton", "HUD/Pause", {}, false},
        WayIn{"Escape", nullptr, {KeyDown(SDLK_ESCAPE), KeyUp(SDLK_ESCAPE)}, false},
        WayIn{"PadStart",
              nullptr,
              {PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
               PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START)},
              false},
        WayIn{"FocusLost",
              nullptr,
              {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
              true},
        WayIn{"Minimised",
              nullptr,
              {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_RESTORED)},
              true}),
    [](const auto& p) { return std::string(p.param.name); });

// With only a controller: Start opens, B steps out of a confirmation and then resumes.
TEST_F(PauseMenuTest, AControllersBStepsBackOutOfTheConfirmationAndTheMenu) {
  Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), 1);
  Send(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START), 1);
  ASSERT_EQ(Menus(), 1);
  Press("MenuPausa/Panel/Restart");
  GameObject* box = Menu()->Notification.Get();
  ASSERT_TRUE(box && box->ActiveSelf());
  Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), 1);
  Send(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B), 1);
  EXPECT_FALSE(box->ActiveSelf()) << "out of the confirmation";
  EXPECT_EQ(Scale(), 0.0f) << "still paused";
  Send(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), 1);
  Send(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B), 1);
  EXPECT_EQ(Scale(), 1.0f) << "and out of the menu";
  Frames(40);
  EXPECT_EQ(Menus(), 0);
}

TEST_F(PauseMenuTest, AConfirmationDeclinedKeepsTheGameFrozen) {
  OpenWithEscape();
  GameObject* box = Menu()->Notification.Get();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->ActiveSelf());
  for (const char* choice : {"MenuPausa/Panel/Restart", "MenuPausa/Panel/MainMenu"}) {
    Press(choice);
    Frames(2);
    EXPECT_TRUE(box->ActiveSelf()) << choice;
    EXPECT_EQ(Menu()->TextNotifica->text, Texts::English().MenuPausaNotifica);
    Press("MenuPausa/Notification/Box/No");
    Frames(30);
    EXPECT_FALSE(box->ActiveSelf()) << choice;
    EXPECT_EQ(Scale(), 0.0f) << choice;
    EXPECT_EQ(Menus(), 1) << choice;
    EXPECT_FALSE(engine_->scenes().Busy()) << choice;
  }
}

struct Accepted {
  const char* choice;
  bool restart;  // true: the running scene again; false: the main menu
};
void PrintTo(const Accepted& a, std::ostream* os) {
  *os << a.choice;
}

class PauseMenuAcceptTest : public PauseMenuTest, public ::testing::WithParamInterface<Accepted> {};

TEST_P(PauseMenuAcceptTest, AConfirmationAcceptedStoresAndChangesScene) {
  OpenWithEscape();
  const std::string running = engine_->scenes().ActiveSceneName();
  // A volume moved but not resumed is not stored; what the floor holds is.
  S().Find("MenuPausa/Panel/Volume")->GetComponent<Slider>()->SetValue(0.25f);
  engine_->store().SetInt("PauseTest", 3);
  Press(GetParam().choice);
  Press("MenuPausa/Notification/Box/Yes");
  EXPECT_EQ(Scale(), 1.0f);
  ASSERT_TRUE(engine_->scenes().Busy());
  EXPECT_EQ(engine_->scenes().BusyWith(),
            GetParam().restart ? running : std::string(SceneNames::Menu));
  EXPECT_FALSE(engine_->store().Dirty()) << "written before the scene goes";
  const std::string disk = OnDisk();
  EXPECT_NE(disk.find("i PauseTest 3"), std::string::npos);
  EXPECT_NE(disk.find("i StelleLV1 "), std::string::npos) << "the change stores the stars";
  EXPECT_EQ(disk.find("volumeValue 0.25"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Pause, PauseMenuAcceptTest,
                         ::testing::Values(Accepted{"MenuPausa/Panel/Restart", true},
                                           Accepted{"MenuPausa/Panel/MainMenu", false}),
                         [](const auto& p) { return p.param.restart ? "Restart" : "MainMenu"; });

TEST_F(PauseMenuTest, TheSliderSoundsOncePerOpeningAndResumeStoresTheVolume) {
  OpenWithEscape();
  auto* slider = S().Find("MenuPausa/Panel/Volume")->GetComponent<Slider>();
  auto* sound = S().Find("MenuPausa/Panel/Volume")->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "the stored volume, 1 by default";
  slider->SetValue(0.6f);
  EXPECT_TRUE(sound->IsPlaying());
  sound->Stop();
  slider->SetValue(0.4f);
  EXPECT_FALSE(sound->IsPlaying()) << "once per opening";
  EXPECT_FLOAT_EQ(engine_->audio().Volume(), 1.0f) << "the volume changes on resume";
  Press("MenuPausa/Panel/Resume");
  EXPECT_FLOAT_EQ(engine_->audio().Volume(), 0.4f);
  EXPECT_FLOAT_EQ(engine_->store().GetFloat("volumeValue"), 0.4f);
  Frames(40);
  OpenWithEscape();
  EXPECT_FLOAT_EQ(S().Find("MenuPausa/Panel/Volume")->GetComponent<Slider>()->Value(), 0.4f);
}

// The first zombie's reveal: a camera cut with the player's lines. Paused a second into his
// first line, the cut and the line stand still; resumed, the line stays the second it had left.
TEST_F(PauseMenuTest, ASequencePausedMidLineGoesOnWhereItWas) {
  auto* dm = S().FindObjectOfType<DialogueManager>();
  auto* camera = S().FindObjectOfType<FollowCamera>();
  GameObject* player = S().FindWithTag(Tags::Player);
  GameObject* hud = S().Find("HUD");
  ASSERT_TRUE(dm && camera && player && hud);
  player->transform().SetPosition(S().Find("ZombieReveal")->transform().Position());
  int waited = 0;
  while (dm->DialoguePlayer.empty() && waited++ < 200) Frames(1);
  const std::string first = dm->DialoguePlayer;
  ASSERT_FALSE(first.empty());
  Frames(60);
  Send(KeyDown(SDLK_ESCAPE), 1);
  Send(KeyUp(SDLK_ESCAPE), 1);
  Frames(600);
  EXPECT_EQ(dm->DialoguePlayer, first);
  EXPECT_FALSE(hud->ActiveSelf()) << "the cut is still on";
  ASSERT_NE(camera->Follow.Get(), nullptr);
  EXPECT_EQ(camera->Follow.Get()->Name(), "FirstZombie");
  Press("MenuPausa/Panel/Resume");
  int left = 0;
  while (dm->DialoguePlayer == first && left < 300) {
    Frames(1);
    ++left;
  }
  // Two seconds a line: about one was left (the frame of the press runs before the freeze).
  EXPECT_NEAR(left, 60, 3);
  EXPECT_FALSE(dm->DialoguePlayer.empty()) << "the second line";
  Frames(150);
  EXPECT_TRUE(hud->ActiveSelf()) << "the cut ends as it would have";
  EXPECT_EQ(camera->Follow.Get(), player);
}

}  // namespace
}  // namespace hb
