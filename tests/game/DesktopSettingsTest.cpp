// The desktop settings: remapped keys and buttons, the fire key, and what the store keeps.
#include <filesystem>

#include "controls/Action_Button.hpp"
#include "controls/DesktopControls.hpp"
#include "controls/KeyBindings.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Display.hpp"
#include "game/GameManager.hpp"
#include "game/GameSettings.hpp"
#include "support/GameFixture.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

using Action = KeyBindings::Action;

// Tries the settings on a scene built by the fixture, with key events applied straight to the
// engine's input. Key runs no frame, so scripts react only at the next Step, and tests that depend
// on the moment of a press call BeginFrame before it. The store test at the end stands outside the
// fixture because it needs two engines, one after the other, on the same folder.
class DesktopSettingsTest : public test::GameFixture {
 protected:
  void Key(const char* name, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.name = name;
    engine.input().Apply(e);
  }
};

struct RemapCase {
  Action action;
  const char* key;
  Vec2 walk;  // the direction one second of the key walks
};

TEST_F(DesktopSettingsTest, RemappedKeysDriveThePlayerAndTheOldOnesNoLonger) {
  const RemapCase cases[] = {{Action::MoveUp, "I", {0, 1}},
                             {Action::MoveDown, "K", {0, -1}},
                             {Action::MoveLeft, "J", {-1, 0}},
                             {Action::MoveRight, "L", {1, 0}}};
  Build();
  GameSettings settings(engine);
  for (const RemapCase& c : cases) {
    ASSERT_TRUE(settings.BindKey(c.action, 0, c.key)) << c.key;
    // Binding slot 0 replaces the letter only. With slot 1 left alone, the check with "Right" at
    // the end would still move the player.
    settings.ClearKey(c.action, 1);  // the arrows go too
  }
  StepSeconds(0.3);
  for (const RemapCase& c : cases) {
    // Measured anew for each key, so one walk's error does not carry into the next and the player
    // need not return to the start.
    Vec2 from = player->transform().Position().xy();
    Key(c.key, true);
    StepSeconds(1);
    Key(c.key, false);
    // Lets the player notice the release before the position is read.
    Step();
    Vec2 walked = player->transform().Position().xy() - from;
    // The expected speed is 5 units a second: one second of "J" should give (-5, 0). The tolerance
    // leaves room for the extra step after the release.
    EXPECT_NEAR(walked.x, 5 * c.walk.x, 0.3) << c.key;
    EXPECT_NEAR(walked.y, 5 * c.walk.y, 0.3) << c.key;
  }
  Vec2 from = player->transform().Position().xy();
  // Both keys stay down together. If either still walked, half a second would move the player
  // about 2.5 units, far beyond the tolerance.
  Key("W", true);
  Key("Right", true);
  StepSeconds(0.5);
  EXPECT_NEAR((player->transform().Position().xy() - from).Magnitude(), 0, 1e-4)
      << "W and the arrows no longer walk";
}

TEST_F(DesktopSettingsTest, AKeyHeldByAnotherActionIsRefused) {
  // Works on a plain KeyBindings value, so no engine or store takes part.
  KeyBindings b = KeyBindings::Defaults();
  // Space belongs to Action by default. The answer carries both the reason for the refusal and the
  // action that holds the key.
  KeyBindings::Answer a = b.BindKey(Action::Fire, 0, "Space");
  EXPECT_EQ(a.result, KeyBindings::Result::Taken);
  EXPECT_EQ(a.heldBy, Action::Action);
  EXPECT_EQ(b.Key(Action::Fire, 0), "Left Ctrl") << "the refused binding changes nothing";
  EXPECT_EQ(b.BindPad(Action::Action, 1, "righttrigger").heldBy, Action::Fire);
  // A key that cannot be bound at all answers Unknown, which keeps it apart from Taken, where
  // another action holds it.
  EXPECT_EQ(b.BindKey(Action::Fire, 0, "Escape").result, KeyBindings::Result::Unknown);
  for (const char* fixed : {"F11", "F", "0", "Keypad +"})
    EXPECT_EQ(b.BindKey(Action::Fire, 0, fixed).result, KeyBindings::Result::Unknown) << fixed;
  EXPECT_TRUE(b.BindKey(Action::Fire, 0, "left ctrl")) << "its own key again, in any case";
}

TEST_F(DesktopSettingsTest, TheFireKeyFiresInTheOneJoystickLayout) {
  Build();
  // The name inside the template is what Count looks for, so each bullet placed from it is counted
  // as a "Shot".
  engine.templates().Add("Bullet/0", Json{{"name", "Shot"}});
  Action_Button* fire = scene->CreateObject("Fire")->AddComponent<Action_Button>();
  DesktopControls* desk = scene->CreateObject("Desk")->AddComponent<DesktopControls>();
  desk->FireButton = fire;
  desk->Player = player;
  fire->PlayerScript = player;
  StepSeconds(0.3);
  player->PointShoot = &player->gameObject();
  ASSERT_TRUE(GameSettings(engine).BindKey(Action::Fire, 0, "G"));
  Key("G", true);
  // With 0.3 s between shots, a third would come at 0.65 s, so half a second of holding gives
  // exactly two.
  StepSeconds(0.5);
  EXPECT_EQ(Count("Shot"), 2) << "held: shots at 0.05 s and 0.35 s";
  Key("G", false);
  Step();
  EXPECT_TRUE(player->Azione) << "the release acts, as the on-screen button's does";
}

TEST_F(DesktopSettingsTest, TheActionKeysBelongToTheMenuWhileTheGameStandsStill) {
  Build();
  GameSettings(engine).Apply();
  Action_Button* fire = scene->CreateObject("Fire")->AddComponent<Action_Button>();
  fire->PlayerScript = player;
  Step();
  // Paused: Space works the pause menu's focus, not a terminal next to the player.
  engine.clock().SetTimeScale(0);
  // BeginFrame has to come before Key: it closes the previous frame's presses, and called
  // afterwards it would drop the new one.
  engine.input().BeginFrame();
  Key("Space", true);
  Step();
  EXPECT_FALSE(player->Azione);
  EXPECT_TRUE(engine.input().GetButtonDown("Submit")) << "the menus read it";
  // The key is let go while time still stands. Without a release the next Key call would not be a
  // fresh press, and with time running the release itself could act on the player.
  engine.input().BeginFrame();
  Key("Space", false);
  Step();
  engine.clock().SetTimeScale(1);
  engine.input().BeginFrame();
  Key("Space", true);
  Step();
  EXPECT_TRUE(player->Azione) << "playing again, the key acts";
}

// Without a mouse or a touch screen, the HUD's weapon swap and EMP button have keys of their own.
TEST_F(DesktopSettingsTest, TheSwapAndEmpKeysPressTheHudsButtons) {
  Build();
  GameSettings(engine).Apply();
  // The blast can be counted by the name the template gives it.
  engine.templates().Add("EMP", Json{{"name", "Blast"}});
  auto* hud = scene->CreateObject("Hud")->AddComponent<UI_script>();
  hud->Manager = gm;
  hud->Player = player;
  DesktopControls* desk = scene->CreateObject("Desk")->AddComponent<DesktopControls>();
  desk->Player = player;
  Step();
  // The player holds weapon 1 from the first slot and has 3 in the second. A swap exchanges them,
  // so numeroArma becomes 3 and SecondaArma 1.
  gm->numeroArma = gm->PrimaArma = 1;
  gm->SecondaArma = 3;
  gm->ResistenzaWeapon = gm->ResistenzasecondaArma = 100;  // neither worn out
  engine.input().BeginFrame();
  Key("Q", true);
  Step();
  EXPECT_EQ(gm->numeroArma, 3) << "Q swaps to the second weapon";
  EXPECT_EQ(gm->SecondaArma, 1);
  gm->BombaEmp = 1;
  engine.input().BeginFrame();
  Key("R", true);
  Step();
  EXPECT_EQ(gm->BombaEmp, 0) << "R sets the EMP off";
  EXPECT_EQ(Count("Blast"), 1);
  // Paused, neither key reaches the game.
  engine.clock().SetTimeScale(0);
  // Gives the bomb back after it was spent, so a press that got through the pause would show as a
  // 0.
  gm->BombaEmp = 1;
  engine.input().BeginFrame();
  Key("Tab", true);
  Key("R", true);
  Step();
  EXPECT_EQ(gm->numeroArma, 3);
  EXPECT_EQ(gm->BombaEmp, 1);
}

TEST(DesktopSettingsStoreTest, OptionsComeBackInTheNextRun) {
  auto dir = std::filesystem::temp_directory_path() /
             ("hb-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  EngineOptions options;
  options.storeDir = dir;
  {
    // The inner block closes the first engine before the second one opens the same folder, so what
    // the second reads has come through the stored files.
    Engine engine(options);
    GameSettings s(engine);
    s.Apply();
    s.SetFullscreen(true);
    s.SetMusicVolume(0.5f);
    s.SetEffectsVolume(0.25f);
    s.SetMasterVolume(0.8f);
    s.SetSubtitleSize(GameSettings::kSubtitleLarge);
    s.SetSubtitleBackground(true);
    ASSERT_TRUE(s.BindKey(Action::Action, 0, "Return"));
    ASSERT_TRUE(s.BindPad(Action::Fire, 1, "lefttrigger"));
    // These two calls go to the display and not through GameSettings. The next run must still find
    // them, so full screen comes back false although the settings had turned it on before.
    engine.display().SetFullscreen(false);  // F11 in the window
    engine.display().SetWindowSize(1600, 900);
  }
  Engine engine(options);
  GameSettings s(engine);
  // The stored values reach the display, the audio and the input through this call, so it precedes
  // the checks on them.
  s.Apply();
  EXPECT_FALSE(engine.display().Fullscreen());
  EXPECT_EQ(engine.display().WindowWidth(), 1600);
  EXPECT_EQ(engine.display().WindowHeight(), 900);
  // The music bus has a base level of its own, so a setting of 0.5 gives half of kMusicLevel,
  // while the effects bus takes its 0.25 as it is.
  EXPECT_FLOAT_EQ(engine.audio().BusLevel(AudioBus::Music), AudioSystem::kMusicLevel * 0.5f);
  EXPECT_FLOAT_EQ(engine.audio().BusLevel(AudioBus::Effects), 0.25f);
  EXPECT_FLOAT_EQ(engine.audio().Volume(), 0.8f);
  EXPECT_EQ(s.SubtitleSize(), GameSettings::kSubtitleLarge);
  EXPECT_TRUE(s.SubtitleBackground());
  KeyBindings b = s.Bindings();
  EXPECT_EQ(b.Key(Action::Action, 0), "Return");
  EXPECT_EQ(b.Pad(Action::Fire, 1), "lefttrigger");
  EXPECT_EQ(b.Key(Action::Fire, 0), "Left Ctrl") << "what was never changed stays the default";
  InputEvent e;
  // Return is the key pressed, while "Space" in the check below names a button. The press reaches
  // it only because Action was bound to Return in the first run.
  e.name = "Return";
  engine.input().Apply(e);
  EXPECT_TRUE(engine.input().GetButtonDown("Space")) << "the remap reaches the action button";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hb
