// The options' desktop page in the menu as the game ships it: its switches, sliders and size
// buttons store the settings, and a binding slot takes the next key pressed.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameSettings.hpp"
#include "support/GameFixture.hpp"
#include "ui/DesktopOptions.hpp"

namespace hb {
namespace {

using Action = KeyBindings::Action;

// Runs the "Menu" scene under a Runner whose poll callback passes on the events queued in
// pending_, so a test drives the page the way a window would. The constructor leaves the options
// page open. Click and Key run their own frames before they return, so a caller can check the
// outcome on the next line, and results are read back through a new GameSettings on the same
// engine rather than from the page.
class DesktopOptionsTest : public ::testing::Test {
 public:
  DesktopOptionsTest() {
    RegisterGameComponents();
    // The test's name keeps the stores of different tests apart. Clearing the folder before the
    // engine opens it matters too, as settings left by an aborted run would otherwise be loaded as
    // the starting state.
    dir_ =
        std::filesystem::temp_directory_path() /
        ("hb-desk-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    // EXPECT and not ASSERT, because the fatal form returns from the function and does not compile
    // in a constructor.
    EXPECT_TRUE(engine_->scenes().LoadScene("Menu"));
    Runner::Platform platform;
    // This frame's events, fed in as the window's would be.
    platform.poll = [this](Input& in) {
      // Events reach the input in the order they were queued, and the clear below makes sure each
      // is delivered in one frame only.
      for (const InputEvent& e : pending_) in.Apply(e);
      pending_.clear();
    };
    runner_ = std::make_unique<Runner>(*engine_, Runner::Options{}, std::move(platform));
    Frames(2);
    Page().Open();
    Frames(2);
  }
  ~DesktopOptionsTest() override {
    // The runner works on a reference to the engine, so it goes first, and the folder goes last,
    // once no engine has its store open.
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner_->Frame(1.0 / 60.0);
  }
  // The press and the release are sent in separate frames, so the page sees a whole key stroke.
  // The first event keeps InputEvent's default type, which is the press.
  void Key(const char* name) {
    InputEvent e;
    e.name = name;
    pending_.push_back(e);
    Frames(1);
    e.type = InputEvent::Type::KeyUp;
    pending_.push_back(e);
    Frames(1);
  }
  // Calls the button's handler directly, with no pointer position involved. A failed assertion
  // here leaves only this helper, and the test itself goes on.
  void Click(Handle<Button>& b) {
    ASSERT_TRUE(b.Get());
    b->onClick.Invoke();
    Frames(1);
  }
  // Dereferences the search result unchecked, so it needs a loaded scene that holds the page.
  DesktopOptions& Page() { return *engine_->ActiveScene()->FindObjectOfType<DesktopOptions>(); }
  GameSettings Settings() { return GameSettings(*engine_); }
  std::string Status() { return Page().Status->text; }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
  std::vector<InputEvent> pending_;
};

TEST_F(DesktopOptionsTest, ThePagesControlsStoreTheSettings) {
  // The cases share one page and one store, so their order counts: the second full screen case
  // undoes the first, and the music case expects the effects volume still at 1, which the effects
  // case then changes.
  struct Case {
    const char* what;
    std::function<void(DesktopOptionsTest&)> act;
    std::function<bool(const GameSettings&)> stored;
  } cases[] = {
      {"full screen", [](auto& t) { t.Click(t.Page().FullscreenButton); },
       [](const GameSettings& s) { return s.Fullscreen(); }},
      {"full screen again", [](auto& t) { t.Click(t.Page().FullscreenButton); },
       [](const GameSettings& s) { return !s.Fullscreen(); }},
      {"backdrop", [](auto& t) { t.Click(t.Page().BackdropButton); },
       [](const GameSettings& s) { return s.SubtitleBackground(); }},
      {"large", [](auto& t) { t.Click(t.Page().SizeButtons.at(2)); },
       [](const GameSettings& s) { return s.SubtitleSize() == GameSettings::kSubtitleLarge; }},
      {"small", [](auto& t) { t.Click(t.Page().SizeButtons.at(0)); },
       [](const GameSettings& s) { return s.SubtitleSize() == GameSettings::kSubtitleSmall; }},
      {"music", [](auto& t) { t.Page().MusicSlider->SetValue(0.25f); },
       [](const GameSettings& s) { return s.MusicVolume() == 0.25f && s.EffectsVolume() == 1; }},
      {"effects", [](auto& t) { t.Page().EffectsSlider->SetValue(0.5f); },
       [](const GameSettings& s) { return s.EffectsVolume() == 0.5f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The slider cases run no frame after SetValue, so the value has to be in the store by the
    // time that call returns.
    c.act(*this);
    EXPECT_TRUE(c.stored(Settings()));
  }
  // The chosen size is the gold one.
  EXPECT_NE(Page().SizeLabels.at(0)->color, Page().SizeLabels.at(1)->color);
}

TEST_F(DesktopOptionsTest, ASlotTakesTheNextKeyRefusesAHeldOneAndEscapeGivesUp) {
  // An action with value n owns the slots from 4n on: offset 1 is its second key, and offset 3,
  // used further down, its second controller button.
  const int moveDownKey2 = static_cast<int>(Action::MoveDown) * 4 + 1;
  Click(Page().Slots.at(moveDownKey2));
  // While a slot waits for input, listening holds its index; -1 means that none does.
  EXPECT_EQ(Page().listening, moveDownKey2);
  Key("K");
  EXPECT_EQ(Settings().Bindings().Key(Action::MoveDown, 1), "K");
  EXPECT_EQ(Page().SlotLabels.at(moveDownKey2)->text, "K");
  EXPECT_EQ(Page().Sources->PlayingClip(), Page().Preso) << "a key taken chimes";
  EXPECT_EQ(Page().listening, -1);

  // Left Ctrl fires: refused, and the page says so.
  Click(Page().Slots.at(moveDownKey2));
  Key("Left Ctrl");
  EXPECT_EQ(Settings().Bindings().Key(Action::MoveDown, 1), "K");
  EXPECT_NE(Status().find("Fire"), std::string::npos) << Status();
  EXPECT_EQ(Page().Sources->PlayingClip(), Page().Rifiuto) << "a refusal sounds as one";

  // Escape: nothing changes, the slot shows its key again.
  Click(Page().Slots.at(moveDownKey2));
  Key("Escape");
  EXPECT_EQ(Page().listening, -1);
  EXPECT_EQ(Settings().Bindings().Key(Action::MoveDown, 1), "K");
  EXPECT_EQ(Page().SlotLabels.at(moveDownKey2)->text, "K");

  // A controller slot takes a controller button, named as shown.
  const int actionPad2 = static_cast<int>(Action::Action) * 4 + 3;
  Click(Page().Slots.at(actionPad2));
  // Queued by hand because Key sends keyboard events only. The press alone settles the binding, so
  // no release follows.
  InputEvent e;
  e.type = InputEvent::Type::PadButtonDown;
  e.name = "back";
  pending_.push_back(e);
  Frames(1);
  EXPECT_EQ(Settings().Bindings().Pad(Action::Action, 1), "back");
  EXPECT_EQ(Page().SlotLabels.at(actionPad2)->text, KeyBindings::PadLabel("back"));

  // Comparing the whole set with the defaults covers both changes made above, the K on MoveDown
  // and the "back" button on Action.
  Click(Page().ResetButton);
  EXPECT_EQ(Settings().Bindings(), KeyBindings::Defaults());
}

}  // namespace
}  // namespace hb
