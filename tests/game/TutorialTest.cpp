// The one-time hints on the small try map of tests/data/scenes (Credits.tmj), over two starts
// of the game on one store: each shows the first time and never again.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "controls/KeyBindings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/render/Animator.hpp"
#include "engine/store/Store.hpp"
#include "engine/time/Time.hpp"
#include "game/GameComponents.hpp"
#include "game/GameManager.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "story/AttivaTutorial.hpp"
#include "story/Dito_Tutorial.hpp"
#include "story/TutorialScript.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

/// Starts of the game on one store, each in the try floor.
class TutorialTest : public ::testing::Test {
 protected:
  // The folder name holds the run's seed and the test's name, so tests do not share a store.
  // Anything left there by an earlier run is cleared first, or its saved marks would hide the
  // hints.
  TutorialTest() {
    RegisterEngineComponents();
    RegisterGameComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-tutorial-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  ~TutorialTest() override {
    // The engine goes before the folder, since closing it writes out the store and could bring
    // files back.
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  /// A new start of the game (the last one's store written out as at a quit).
  void Start() {
    // The old engine must be gone before the new one opens the same folder, or the new start would
    // miss what the last one saved.
    engine_.reset();
    EngineOptions options;
    options.storeDir = dir_;
    engine_ = std::make_unique<Engine>(options);
    engine_->store().SetInt("SelectJoypad", 1);  // no layout choice over the floor
    ASSERT_TRUE(engine_->scenes().LoadScene(HB_SOURCE_DIR "/tests/data/scenes/Credits.tmj"));
    Run(0.5);
  }
  // Rounds to whole frames, so 0.1 s is 6 and 0.5 s is 30. Frames are fed by hand, so they keep
  // coming even when the time scale is 0. No input is fed here.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      engine_->clock().BeginFrame(1.0 / 60.0);
      scene().Frame();
    }
  }
  Scene& scene() { return *engine_->ActiveScene(); }
  // An object marked for removal counts as gone, even while the scene still lists it.
  GameObject* Live(const std::string& name) {
    GameObject* o = scene().Find(name);
    return o && !o->IsBeingDestroyed() ? o : nullptr;
  }
  /// The object of that name, shown or hidden, unless it is gone.
  GameObject* Any(const std::string& name) {
    for (auto& o : scene().Objects())
      if (o->Name() == name && !o->IsBeingDestroyed()) return o.get();
    return nullptr;
  }
  float Scale() { return engine_->clock().TimeScale(); }
  // Sets the player down at the spot instead of walking him there, then runs 6 frames for the zone
  // to notice him.
  void Walk(Vec3 to) {
    scene().FindObjectOfType<PlayerMove>()->gameObject().transform().SetPosition(to);
    Run(0.1);
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
};

constexpr Vec3 kInZone{10.5f, -14.5f, 0};  // the zone hint's middle (cell 10, 14)

TEST_F(TutorialTest, TheZoneHintShowsTheFirstTimeAndNeverAgain) {
  Start();
  ASSERT_NE(Live("ZoneHint"), nullptr);
  auto* zone = Live("ZoneHint")->GetComponent<AttivaTutorial>();
  GameObject* panel = zone->TutoDaAttivare.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveSelf());
  Walk(kInZone);
  EXPECT_TRUE(panel->ActiveSelf()) << "the player walked in";
  EXPECT_EQ(Scale(), 0.0f) << "the game stands still under it";
  // Read while the panel is still open, so the mark is saved on showing the hint and does not wait
  // for it to be closed.
  EXPECT_EQ(engine_->store().GetInt("Diasttiva"), 1);
  Run(1.0);
  EXPECT_TRUE(panel->ActiveSelf()) << "it waits for its button";
  panel->GetComponent<TutorialScript>()->Exit();
  Run(0.1);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(zone->TutoDaAttivare.Get(), nullptr) << "closed";

  // Destroys the first engine with its scene, so zone and panel must not be used from here on.
  Start();  // the next start of the game: the zone and its hint go at once
  EXPECT_EQ(scene().FindObjectOfType<AttivaTutorial>(true), nullptr);
  EXPECT_EQ(scene().FindObjectOfType<TutorialScript>(true), nullptr);
  Walk(kInZone);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TutorialTest, TheWeaponFingersWaitForASecondWeaponTeachTheSwitchOnceAndNeverAgain) {
  Start();
  GameManager* gm = scene().FindObjectOfType<GameManager>();
  UI_script* hud = scene().FindObjectOfType<UI_script>();
  GameObject* finger = Live("WeaponFinger");
  ASSERT_NE(finger, nullptr);
  GameObject* first = Any("Dito1");
  GameObject* second = Any("Dito2");
  ASSERT_TRUE(first && second);
  // Takes the second weapon away, so that the finger has to wait.
  gm->SecondaArma = 0;
  Run(1.0);
  EXPECT_FALSE(first->ActiveSelf()) << "one weapon: nothing to teach yet";
  gm->numeroArma = 1;
  gm->SecondaArma = 3;
  gm->ResistenzasecondaArma = 80;  // not worn out
  Run(0.1);
  EXPECT_TRUE(first->ActiveSelf()) << "a second weapon: the finger at once";
  EXPECT_EQ(Scale(), 1.0f) << "the game goes on meanwhile";
  auto* hint = finger->GetComponent<Dito_Tutorial>();
  // Stands for the tap on the first finger: it opens the switch, brings up the second finger and
  // stops the game.
  hint->PressWeapon();
  Run(0.5);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(hud->AnimButtWeapon->GetBool("on")) << "the switch is open";
  // At time scale 0 a scaled animator would stand still, so the switch could not open while the
  // game is held.
  EXPECT_EQ(hud->AnimButtWeapon->updateMode, AnimatorUpdateMode::Unscaled);
  // The second tap swaps weapon 1 for weapon 3, lets time run again, removes the finger and saves
  // that the lesson is learnt.
  hint->PressWeapon2();
  Run(0.1);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(gm->numeroArma, 3) << "the other weapon in hand";
  EXPECT_EQ(Live("WeaponFinger"), nullptr);
  EXPECT_EQ(engine_->store().GetInt("intSaveTutoWeapon"), 1);

  Start();
  EXPECT_EQ(Live("WeaponFinger"), nullptr) << "learnt: gone at the start";
}

TEST_F(TutorialTest, TheWeaponSwitchKeyFinishesTheWeaponFingerAsTheTapsWould) {
  Start();
  // A bare engine has no game keys set here, so the default bindings are applied before Q is
  // pressed.
  KeyBindings::Defaults().Apply(engine_->input());
  GameManager* gm = scene().FindObjectOfType<GameManager>();
  gm->numeroArma = 1;
  gm->SecondaArma = 3;
  gm->ResistenzasecondaArma = 80;
  Run(0.1);
  ASSERT_TRUE(Any("Dito1")->ActiveSelf());
  InputEvent q;
  q.name = "Q";
  // This frame is built by hand because Run feeds no input. The input frame is opened first and
  // the press put into it, so the scene's step that follows can see it.
  engine_->input().BeginFrame();
  engine_->input().Apply(q);
  engine_->clock().BeginFrame(1.0 / 60.0);
  engine_->ActiveScene()->Frame();
  Run(0.1);
  EXPECT_EQ(gm->numeroArma, 3) << "one press swaps";
  EXPECT_EQ(Live("WeaponFinger"), nullptr);
  EXPECT_EQ(engine_->store().GetInt("intSaveTutoWeapon"), 1);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TutorialTest, TheMapFingerHoldsTheGameUntilPressedOnceAndNeverAgain) {
  Start();
  // This finger is made from its template in the test, and again after the restart. The second
  // copy has to find the saved mark and remove itself without stopping the game.
  scene().FindObjectOfType<GameManager>()->Instantiate(TemplateNames::MapFinger);
  Run(0.2);
  ASSERT_NE(Live("MapFinger"), nullptr);
  EXPECT_EQ(Scale(), 0.0f);
  // Calls the finger's handler directly, in place of a tap on the screen.
  Live("MapFinger")->GetComponent<Dito_Tutorial>()->Press();
  Run(0.1);
  EXPECT_EQ(Scale(), 1.0f) << "the game goes on (the map, where there is one, holds it again)";
  EXPECT_EQ(Live("MapFinger"), nullptr);

  Start();
  scene().FindObjectOfType<GameManager>()->Instantiate(TemplateNames::MapFinger);
  Run(0.2);
  EXPECT_EQ(Live("MapFinger"), nullptr);
  EXPECT_EQ(Scale(), 1.0f);
}

}  // namespace
}  // namespace hb
