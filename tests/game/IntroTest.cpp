// The intro: its skip button's two taps, where it leaves to on a first and a later run, and the
// narration moving its pictures on, played on the shipped scene.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "story/IntroDialogue.hpp"
#include "story/Intro_Script.hpp"
#include "story/Introsound.hpp"
#include "story/texts/Texts.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

class IntroSkipTest : public test::GameFixture {
 protected:
  void Ready() {
    store().SetInt("Salvaintro", 0);
    Build([&] {
      GameObject* o = scene->CreateObject("Intro");
      intro = o->AddComponent<Introsound>();
      hint = scene->CreateObject("Hint", o)->AddComponent<Text>();
      intro->TestoSalta = hint;
    });
  }
  /// One frame with this frame's input edges only.
  void Frame(const std::vector<InputEvent>& events = {}) {
    engine.input().BeginFrame();
    for (const InputEvent& e : events) engine.input().Apply(e);
    Step();
  }
  /// Leaving asks for the first floor (the first scene change of the engine) and marks the
  /// intro seen.
  bool Left() { return store().GetInt("Salvaintro") == 1; }

  Introsound* intro = nullptr;
  Text* hint = nullptr;
};

TEST_F(IntroSkipTest, OneTapShowsTheHintThreeSecondsAndASecondTapWhileItShowsLeaves) {
  struct Case {
    const char* what;
    std::vector<double> taps;  // seconds into the intro
    const char* key;           // "" taps the button; else the key (or "pad:" button) pressed
    double checkAt;
    bool shown, left;
  } cases[] = {
      {"one tap: the hint shows", {0.5}, "", 3.4, true, false},
      {"for three seconds", {0.5}, "", 3.6, false, false},
      {"a second tap within them leaves", {0.5, 2.0}, "", 2.1, true, true},
      {"a second tap after them only shows it again", {0.5, 4.0}, "", 4.1, true, false},
      {"and the tap after that leaves", {0.5, 4.0, 5.0}, "", 5.1, true, true},
      {"a tap in the frame of the first does nothing", {0.5, 0.5}, "", 1.0, true, false},
      {"Enter twice", {0.5, 1.5}, "Return", 1.6, true, true},
      {"Escape once", {0.5}, "Escape", 1.0, true, false},
      {"a controller's Start twice", {0.5, 1.5}, "pad:start", 1.6, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each leaving case after the first finds the first one's load still on its way: the scene
    // change says so and is ignored, which is all these cases need.
    test::LogCapture quiet;
    scene = std::make_unique<Scene>(engine, "Test");
    Ready();
    const std::string key = c.key;
    for (int frame = 0; frame <= static_cast<int>(c.checkAt * 60 + 0.5); ++frame) {
      std::vector<InputEvent> events;
      int taps = 0;
      for (double t : c.taps)
        if (frame == static_cast<int>(t * 60 + 0.5)) ++taps;
      for (int i = 0; i < taps && !key.empty(); ++i) {
        InputEvent e;
        const bool pad = key.starts_with("pad:");
        e.type = pad ? InputEvent::Type::PadButtonDown : InputEvent::Type::KeyDown;
        e.name = pad ? key.substr(4) : key;
        events.push_back(e);
        e.type = pad ? InputEvent::Type::PadButtonUp : InputEvent::Type::KeyUp;
        events.push_back(e);
      }
      if (key.empty())
        for (int i = 0; i < taps; ++i) intro->TastoSalta();
      Frame(events);
    }
    EXPECT_EQ(hint->Enabled(), c.shown);
    EXPECT_EQ(Left(), c.left);
  }
  EXPECT_EQ(engine.scenes().BusyWith(), "Level1");
}

TEST_F(IntroSkipTest, TheTimedOpeningGoesToTheMenuAfterItsTimer) {
  Intro_Script* timer = nullptr;
  Build([&] { timer = scene->CreateObject("Opening")->AddComponent<Intro_Script>(); });
  Handle<GameObject> opening = &timer->gameObject();
  StepSeconds(2.9);
  EXPECT_FALSE(engine.scenes().Busy());
  StepSeconds(0.2);
  EXPECT_FALSE(opening) << "it removes itself";
  EXPECT_EQ(engine.scenes().BusyWith(), "Menu");
}

// The shipped scene, played headless through the game's loop on a store of its own.
class IntroSceneTest : public ::testing::Test {
 protected:
  IntroSceneTest() {
    RegisterGameComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-intro-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  ~IntroSceneTest() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  /// A new start of the game on the same store, in the intro.
  void Start(const std::string& script = "") {
    runner_.reset();
    engine_.reset();
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    ASSERT_TRUE(engine_->scenes().LoadScene("Introduzione"));
    Runner::Options run;
    if (!script.empty()) {
      std::filesystem::create_directories(dir_);
      run.inputFile = (dir_ / "input.txt").string();
      std::ofstream(run.inputFile) << script;
    }
    runner_ = std::make_unique<Runner>(*engine_, run, Runner::Platform{});
    ASSERT_TRUE(runner_->LoadInput());
  }
  /// Plays until the given second of the run.
  void Until(double seconds) {
    while (runner_->FramesRun() < static_cast<int64_t>(seconds * 60 + 0.5))
      runner_->Frame(1.0 / 60.0);
  }
  double Now() const { return static_cast<double>(runner_->FramesRun()) / 60.0; }
  std::string SceneName() const { return engine_->scenes().ActiveSceneName(); }
  Animator& Pictures() { return *Narrator().GetComponent<Animator>(); }
  IntroDialogue& Narrator() { return *engine_->ActiveScene()->FindObjectOfType<IntroDialogue>(); }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
};

TEST_F(IntroSceneTest, TheNarrationMovesThePicturesOnAndTheFirstRunEndsInTheFirstFloor) {
  Start();
  const auto& lines = Texts::English().Story.Intro;
  // The narration starts a second in; its fourth line comes at 16 s with the scout, its sixth
  // at 24 s with the landing. Just before, the pictures have not moved on by themselves.
  struct Moment {
    double at;
    const char* state;
    std::string_view line;
  } moments[] = {{5.0, "Signal", lines[0]}, {15.9, "Team", lines[2]},    {16.1, "Scout", lines[3]},
                 {23.9, "Scout", lines[4]}, {24.1, "Landing", lines[5]}, {32.1, "End", ""}};
  for (const Moment& m : moments) {
    Until(m.at);
    EXPECT_EQ(Pictures().CurrentStateName(), m.state) << m.at << " s";
    EXPECT_EQ(Narrator().Text->text, m.line) << m.at << " s";
  }
  while (SceneName() == "Introduzione" && Now() < 40) runner_->Frame(1.0 / 60.0);
  EXPECT_EQ(SceneName(), "Level1");
  EXPECT_GE(Now(), 36.0) << "the intro lasts its 36 s";
  EXPECT_LT(Now(), 37.0);
  EXPECT_EQ(engine_->store().GetInt("Salvaintro"), 1);

  // Seen once, it ends in the main menu.
  Start();
  Until(37);
  while (SceneName() == "Introduzione" && Now() < 40) runner_->Frame(1.0 / 60.0);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_EQ(engine_->store().GetInt("Salvaintro"), 1);
}

TEST_F(IntroSceneTest, TwoTapsAnywhereOnTheScreenSkipIt) {
  Start(
      "120 touch down 1 900 500\n122 touch up 1\n"
      "150 mouse down 1 300 800\n151 mouse up 1 300 800\n");
  Text* hint = engine_->ActiveScene()->FindObjectOfType<Introsound>()->TestoSalta.Get();
  ASSERT_NE(hint, nullptr);
  Until(1.5);
  EXPECT_FALSE(hint->Enabled());
  Until(2.2);
  EXPECT_TRUE(hint->Enabled()) << "the first tap shows the hint";
  EXPECT_EQ(hint->text, Texts::English().TestoSalta);
  while (SceneName() == "Introduzione" && Now() < 4) runner_->Frame(1.0 / 60.0);
  EXPECT_EQ(SceneName(), "Level1") << "the second one leaves";
}

}  // namespace
}  // namespace hb
