// The main menu as the game ships it: the floor list over the stored stars, the first floor
// through the intro until it was seen, options that survive a restart, and the continue.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/platform/Runner.hpp"
#include "engine/store/Store.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/LevelStar.hpp"
#include "support/GameFixture.hpp"
#include "ui/MenuScript.hpp"

namespace hb {
namespace {

// Runs the shipped menu scene on a store directory that outlives each engine, which is how a test
// plays a restart. Start replaces the engine and the scene with it, so references taken from Menu,
// Manager or Levels must be fetched again after it.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    RegisterGameComponents();
    dir_ =
        std::filesystem::temp_directory_path() /
        ("hb-menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The directory name has no random part, so leftovers of an interrupted run are cleared before
    // they could count as stored progress.
    std::filesystem::remove_all(dir_);
  }
  ~MenuTest() override {
    // The runner was built on a reference to the engine, so it goes first, and the engine goes
    // before its store directory is deleted.
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  /// A new start of the game in the menu on the same store; `before` writes the store first.
  void Start(const std::function<void(Store&)>& before = {}) {
    runner_.reset();
    engine_.reset();
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    // The store is written before the scene loads, so that the menu already finds the values when
    // it starts up.
    if (before) before(engine_->store());
    ASSERT_TRUE(engine_->scenes().LoadScene("Menu"));
    runner_ = std::make_unique<Runner>(*engine_, Runner::Options{}, Runner::Platform{});
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner_->Frame(1.0 / 60.0);
  }
  /// Plays until the scene changes (or two seconds pass).
  std::string Leave() {
    const std::string from = SceneName();
    // 120 frames of 1/60 s are the two seconds. On a timeout the old scene's name comes back, so
    // the caller's comparison fails instead of hanging.
    for (int i = 0; i < 120 && SceneName() == from; ++i) runner_->Frame(1.0 / 60.0);
    return SceneName();
  }
  std::string SceneName() const { return engine_->scenes().ActiveSceneName(); }
  MenuScript& Menu() { return *engine_->ActiveScene()->FindObjectOfType<MenuScript>(); }
  GameManager& Manager() { return *engine_->ActiveScene()->FindObjectOfType<GameManager>(); }
  LevelStar& Levels() { return *engine_->ActiveScene()->FindObjectOfType<LevelStar>(true); }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Runner> runner_;
};

// Every floor before the tested one gets one star, so only the tested floor's own stars decide
// whether the next one opens. For {5, 3, 0, true}, floors 1 to 4 hold one star, floor 5 holds
// three, no mask is left and floor 6 can be pressed.
TEST_F(MenuTest, TheFloorListShowsTheStoredStarsAndOpensAFloorAfterOneWithAStar) {
  struct Case {
    int floor, stars;
    int masks;      // masks still shown on the floor's button (stars not earned)
    bool nextOpen;  // the floor after it can be pressed
  } cases[] = {
      {1, 0, 3, false}, {1, 1, 2, true}, {2, 2, 1, true}, {5, 3, 0, true}, {9, 0, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("floor " + std::to_string(c.floor) + " with " + std::to_string(c.stars));
    Start([&](Store& s) {
      for (int f = 1; f < c.floor; ++f) s.SetInt("StelleLV" + std::to_string(f), 1);
      s.SetInt("StelleLV" + std::to_string(c.floor), c.stars);
    });
    LevelStar& levels = Levels();
    int shown = 0;
    // The array holds pointers to the members, so floor 5 picks Star5 at index 4. The temporary
    // array is gone once the loop begins, but the list it pointed to belongs to levels and stays
    // valid.
    for (auto& mask : *std::array{&levels.Star1, &levels.Star2, &levels.Star3, &levels.Star4,
                                  &levels.Star5, &levels.Star6, &levels.Star7, &levels.Star8,
                                  &levels.Star9}[static_cast<size_t>(c.floor - 1)])
      shown += mask->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.masks);
    // Floor f sits at index f - 1, so index c.floor is the floor after it. The case of floor 9
    // therefore needs a tenth entry in both lists.
    EXPECT_EQ(levels.ButtonLevvel[static_cast<size_t>(c.floor)]->interactable, c.nextOpen);
    EXPECT_EQ(levels.livelliOscurati[static_cast<size_t>(c.floor)]->ActiveSelf(), !c.nextOpen);
    EXPECT_TRUE(levels.ButtonLevvel[0]->interactable) << "the first floor is always open";
  }
}

TEST_F(MenuTest, TheFirstFloorGoesThroughTheIntroUntilItWasSeen) {
  Start();
  Menu().Level1();
  EXPECT_EQ(Leave(), "Introduzione");
  EXPECT_EQ(engine_->store().GetInt("Attivo"), 0) << "a floor from the list starts fresh";
  // The same store is kept, and only the mark that the intro was seen is added, so the changed
  // destination comes from that mark.
  Start([](Store& s) { s.SetInt("Salvaintro", 1); });
  Menu().Level1();
  EXPECT_EQ(Leave(), "Level1");
}

TEST_F(MenuTest, OptionsAreStoredAndReadBackAfterARestart) {
  Start();
  Menu().SelectJ2();
  Menu().MiraassistitaOn();
  for (int i = 0; i < 3; ++i) Menu().velocitaSubPiu();  // held at 1
  Menu().LinguaItaliana();
  Frames(2);
  // From here on the values are read from a new engine and scene, so they can only have come
  // through the store.
  Start();
  EXPECT_EQ(Manager().SelectJoypad, 2);
  EXPECT_EQ(Manager().MiraAssistita, 1);
  EXPECT_EQ(Manager().VelocitaSottotitoli, 1.0f);
  EXPECT_EQ(Manager().SavedLanguage, 1);
  EXPECT_EQ(engine_->store().GetInt("Infunsione"), 1) << "the device's language is asked no more";
  // Layout 2 hides the aim assist control, yet the stored setting is still 1, as checked above.
  EXPECT_FALSE(Menu().MiraAssistitaGameobject->ActiveSelf()) << "no aim assist with two sticks";
  Menu().MiraassistitaOn();  // the first press after a restart inverts the stored setting
  EXPECT_EQ(engine_->store().GetInt("MiraAssistita"), 0);
  for (int i = 0; i < 4; ++i) Menu().velocitaSubMeno();
  // The accented letter is part of the key, so this file's encoding has to stay as it is for the
  // lookup to match.
  EXPECT_EQ(engine_->store().GetFloat("VelocitàSottotitoli"), -1.0f);
}

TEST_F(MenuTest, EveryLanguageTheGameSpeaksCanBeChosenAndIsKept) {
  // Each button is paired with the number its language is stored under; a new language needs a row
  // here.
  const std::pair<void (MenuScript::*)(), int> buttons[] = {{&MenuScript::LinguaInglese, 0},
                                                            {&MenuScript::LinguaItaliana, 1},
                                                            {&MenuScript::LinguaSpagnola, 2},
                                                            {&MenuScript::LinguaFrancese, 3},
                                                            {&MenuScript::LinguaTedesca, 4}};
  for (const auto& [press, language] : buttons) {
    // Each round restarts on the store the last one left, so the choice has to replace the
    // language stored before it.
    Start();
    (Menu().*press)();
    Frames(1);
    EXPECT_EQ(engine_->store().GetInt("SavedLanguage"), language);
  }
}

TEST_F(MenuTest, ContinueShowsOnlyWithASaveAndLoadsTheSavedFloor) {
  Start();
  EXPECT_FALSE(Menu().ContinueB->gameObject().ActiveSelf());
  Start([](Store& s) { s.SetInt("Salvataggio", 2); });
  ASSERT_TRUE(Menu().ContinueB->gameObject().ActiveSelf());
  // The button itself is pressed rather than a MenuScript method called, so the scene's wiring of
  // it is tested too.
  Menu().ContinueB->Press();
  EXPECT_EQ(Leave(), "Level2");
  EXPECT_EQ(engine_->store().GetInt("Attivo"), 1) << "the floor starts as a continue";
}

TEST_F(MenuTest, TheCassettePlaysTheTracksTheGameHasRoundInBothDirections) {
  Start();
  MenuScript& menu = Menu();
  // A track is on the cassette exactly when the sound index holds it.
  size_t found = 0;
  // The expected count is taken from the sound files on disk, so adding or removing a track needs
  // no change here. Titles must shrink along with the tracks, as both lists share one index.
  for (const std::string& name : menu.SoundTrackNames) {
    const bool there =
        std::filesystem::exists(engine_->assets().GenDir() / "sounds" / (name + ".wav"));
    found += there ? 1 : 0;
  }
  EXPECT_EQ(menu.SoundTrack.size(), found);
  EXPECT_EQ(menu.Titoli.size(), found);
  // Only the playing track is read at the start; the next is read when the cassette reaches it.
  ASSERT_GE(menu.SoundTrack.size(), 2u);
  EXPECT_NE(menu.SoundTrack[0], nullptr);
  for (size_t i = 1; i < menu.SoundTrack.size(); ++i) EXPECT_EQ(menu.SoundTrack[i], nullptr) << i;
  // The cassette starts on track 0, so one step reaches track 1, which was still null just above
  // and must now be loaded and set as the clip.
  menu.Next();
  EXPECT_NE(menu.SoundTrack[1], nullptr);
  EXPECT_EQ(menu.SoundTrackAudiosources->clip, menu.SoundTrack[1]);

  AudioClip* a = engine_->assets().GetSound("music_intro");
  AudioClip* b = engine_->assets().GetSound("music_talk");
  AudioClip* c = engine_->assets().GetSound("music_station");
  // Three known tracks replace the shipped list, so the wrap cases hold however many tracks the
  // game has: next from 2 goes to 0, and previous from 0 goes to 2.
  menu.SoundTrack = {a, b, c};
  menu.Titoli = {"a", "b", "c"};
  struct Case {
    int from;
    bool next;
    int to;
  } cases[] = {{0, true, 1}, {2, true, 0}, {0, false, 2}, {1, false, 0}};
  for (const Case& k : cases) {
    // The position is set directly, so no case depends on where the one before it ended.
    menu.CurrentTrack = k.from;
    k.next ? menu.Next() : menu.Rew();
    EXPECT_EQ(menu.CurrentTrack, k.to) << k.from << (k.next ? " next" : " previous");
    EXPECT_EQ(menu.SoundTrackAudiosources->clip, menu.SoundTrack[static_cast<size_t>(k.to)]);
    EXPECT_EQ(menu.Titolo->text, menu.Titoli[static_cast<size_t>(k.to)]);
  }
}

}  // namespace
}  // namespace hb
