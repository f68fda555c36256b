// Keys and a controller walking an interface: the focus moves by direction, repeats while held,
// presses as a tap would, steps sliders, and reaches only what a tap could reach.
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/NavigationGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiFixture.hpp"
#include "engine/ui/UiNavigator.hpp"

namespace hb::test {
namespace navigation_test {

class NavigationTest : public UiFixture {
 protected:
  NavigationTest() {
    Input& in = engine.input();
    in.SetAxisBinding("Horizontal", {{"Right"}, {"dpright"}}, {{"Left"}, {"dpleft"}});
    in.SetAxisBinding("Vertical", {{"Up"}, {"dpup"}}, {{"Down"}, {"dpdown"}});
    in.SetButtonBinding("Submit", {{"Return"}, {"a"}});
    in.SetButtonBinding("Cancel", {{"Escape"}, {"b"}});
    group = canvasObject->AddComponent<NavigationGroup>();
  }

  /// A button centred at a point that counts its clicks.
  Button* Make(const std::string& name, Vec2 centre, GameObject* parent = nullptr) {
    Image* img = Box(name, centre, 120, parent);
    auto* b = img->gameObject().AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  void Key(const std::string& name, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.name = name;
    queued.push_back(e);
  }
  /// A key pressed for one frame and let go the next.
  void Tap(const std::string& name) {
    Key(name, true);
    Frame();
    Key(name, false);
    Frame();
  }
  std::string FocusName() {
    Selectable* s = scene->ui().navigator().Focused();
    return s && scene->ui().navigator().FocusShown() ? s->gameObject().Name() : "";
  }

  NavigationGroup* group = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(NavigationTest, TheFirstKeyShowsTheStartThenDirectionsMoveToTheNearestThatWay) {
  // A 2 x 2 grid and a wide button below it.
  Make("TopLeft", {400, 700});
  Make("TopRight", {800, 700});
  Make("BottomLeft", {400, 500});
  Make("BottomRight", {800, 500});
  Make("Wide", {600, 300});
  Frame();
  EXPECT_EQ(FocusName(), "") << "nothing shows before a key";
  Tap("Down");
  EXPECT_EQ(FocusName(), "TopLeft") << "the first key only shows the focus";
  struct Step {
    const char* key;
    const char* to;
  } steps[] = {{"Right", "TopRight"}, {"Right", "TopRight"}, {"Down", "BottomRight"},
               {"Down", "Wide"},      {"Up", "BottomLeft"},  {"Up", "TopLeft"}};
  for (const Step& s : steps) {
    Tap(s.key);
    EXPECT_EQ(FocusName(), s.to) << s.key;
  }
  Tap("Return");
  EXPECT_EQ(clicks, std::vector<std::string>{"TopLeft"});
}

TEST_F(NavigationTest, AHeldDirectionRepeatsAfterAPause) {
  for (int i = 0; i < 6; ++i) Make("B" + std::to_string(i), {400, 900.0f - 150 * i});
  Tap("Down");  // shows B0
  Key("Down", true);
  Frame();
  EXPECT_EQ(FocusName(), "B1");
  // 0.4 s held before the first repeat, then one every 0.12 s: at 60 frames a second, frame 24
  // then every 7 or 8.
  for (int f = 0; f < 22; ++f) Frame();
  EXPECT_EQ(FocusName(), "B1");
  for (int f = 0; f < 3; ++f) Frame();
  EXPECT_EQ(FocusName(), "B2");
  for (int f = 0; f < 8; ++f) Frame();
  EXPECT_EQ(FocusName(), "B3");
}

TEST_F(NavigationTest, APanelOverTheMenuTakesTheFocusAndCancelPressesItsClose) {
  Make("Play", {400, 600});
  Make("Options", {400, 400});
  // The panel: a dim over the whole screen with its group, its first control and its close.
  GameObject* panel = &Element("Panel", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject();
  panel->AddComponent<Image>();
  Button* volume = Make("Volume", {900, 600}, panel);
  Make("Language", {900, 400}, panel);
  Button* close = Make("Close", {1400, 900}, panel);
  close->onClick.AddListener([panel] { panel->SetActive(false); });
  auto* inner = panel->AddComponent<NavigationGroup>();
  inner->cancel = close;
  panel->SetActive(false);
  Frame();

  Tap("Down");
  EXPECT_EQ(FocusName(), "Play");
  panel->SetActive(true);
  Frame();
  // Play is under the dim now: the frame goes to the panel's top control that is not its close.
  EXPECT_EQ(FocusName(), "Volume");
  Tap("Down");
  EXPECT_EQ(FocusName(), "Language");
  Tap("Left");
  EXPECT_EQ(FocusName(), "Language") << "the menu under the dim cannot be reached";
  inner->firstSelected = {volume};
  Tap("Escape");
  EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
  EXPECT_FALSE(panel->ActiveSelf());
  Frame();
  EXPECT_EQ(FocusName(), "Play") << "back on the menu when the panel closes";
}

TEST_F(NavigationTest, LeftAndRightStepASliderAndAControllerPresses) {
  Image* bg = Box("Volume", {600, 500}, 400);
  auto* slider = bg->gameObject().AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 1;
  slider->SetValue(0.5f);
  Make("Done", {600, 200});
  Frame();
  Tap("Up");
  ASSERT_EQ(FocusName(), "Volume");
  Tap("Right");
  EXPECT_NEAR(slider->Value(), 0.6f, 1e-4);
  Tap("Left");
  Tap("Left");
  EXPECT_NEAR(slider->Value(), 0.4f, 1e-4);
  InputEvent pad;
  pad.type = InputEvent::Type::PadButtonDown;
  pad.name = "dpdown";
  queued.push_back(pad);
  Frame();
  EXPECT_EQ(FocusName(), "Done");
  pad.name = "a";
  queued.push_back(pad);
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"Done"});
}

TEST_F(NavigationTest, WithoutAGroupKeysLeaveTheInterfaceAlone) {
  group->SetEnabled(false);
  Make("Fire", {400, 400});
  Tap("Down");
  Tap("Return");
  EXPECT_EQ(FocusName(), "");
  EXPECT_TRUE(clicks.empty());
}

}  // namespace navigation_test
}  // namespace hb::test
