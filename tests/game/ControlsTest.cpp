// The on-screen joysticks and buttons, through the canvas as a finger would use them.
#include <cmath>

#include "controls/Action_Button.hpp"
#include "controls/Destro_FloatingJ.hpp"
#include "controls/FloatingJoystick.hpp"
#include "controls/Joystick.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

// Each test drives the controls by calling the handlers directly with made-up pointer events, then
// steps the scene and checks the joystick or the player. Build comes first, because the controls
// are added to the scene it sets up, and a Step after MakeJoystick lets the new joystick start
// before it is touched.
class ControlsTest : public test::GameFixture {
 protected:
  /// An overlay canvas at 1920 x 1080 (scale 1) with a plain joystick whose base (radius 100)
  /// sits at screen (500, 400).
  template <class J>
  J* MakeJoystick(const char* name = "Stick") {
    engine.input().SetScreenSize({1920, 1080});
    // The canvas is made by the first call and shared by later ones, so a test can hold several
    // sticks under one root.
    if (!canvas_) {
      GameObject* c = scene->CreateObject("Canvas");
      c->AddComponent<RectTransform>();
      canvas_ = c->AddComponent<Canvas>();
    }
    GameObject* area = scene->CreateObject(name, &canvas_->gameObject());
    auto* rt = area->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    // The touch area covers the left half of the screen, 960 x 1080. The base is anchored to its
    // bottom left corner, so its anchored position (500, 400) is also its screen position.
    rt->anchorMax = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    GameObject* base = scene->CreateObject("Base", area);
    auto* b = base->AddComponent<RectTransform>();
    b->anchorMin = b->anchorMax = {0, 0};
    b->sizeDelta = {200, 200};
    b->anchoredPosition = {500, 400};
    GameObject* knob = scene->CreateObject("Knob", base);
    auto* k = knob->AddComponent<RectTransform>();
    k->sizeDelta = {80, 80};
    J* j = area->AddComponent<J>();
    // These references must be in place before the next Step, since a floating joystick hides its
    // background when it starts.
    j->background = b;
    j->handle = k;
    j->baseRect = rt;
    return j;
  }
  static PointerEventData At(Vec2 p, int id = 1) {
    PointerEventData e;
    e.pointerId = id;
    e.position = p;
    e.pressPosition = p;
    return e;
  }
  Canvas* canvas_ = nullptr;
};

struct DragCase {
  // Also used as the suffix of the generated test's name, so googletest needs it unique and made
  // of letters, digits or underscores.
  const char* name;
  float deadZone;
  AxisOptions axes;
  bool snap;
  Vec2 drag;   // offset from the base's centre, in base radii
  Vec2 input;  // expected Horizontal, Vertical
  Vec2 knob;   // expected knob offset in canvas units
};

class JoystickDragTest : public ControlsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDragTest, DragGivesInputAndKnob) {
  const DragCase& c = GetParam();
  Build();
  Joystick* j = MakeJoystick<Joystick>();
  j->deadZone = c.deadZone;
  j->axisOptions = c.axes;
  j->snapX = j->snapY = c.snap;
  Step();
  // One base radius is 100 pixels at scale 1: a drag of {0.5, 0} presses at (550, 400).
  PointerEventData e = At({500 + c.drag.x * 100, 400 + c.drag.y * 100});
  // On a fixed base the press alone counts as a drag, so input and knob are set without OnDrag.
  j->OnPointerDown(e);
  EXPECT_NEAR(j->Horizontal(), c.input.x, 1e-3);
  EXPECT_NEAR(j->Vertical(), c.input.y, 1e-3);
  EXPECT_NEAR(j->handle->anchoredPosition.x, c.knob.x, 0.05);
  EXPECT_NEAR(j->handle->anchoredPosition.y, c.knob.y, 0.05);
  j->OnPointerUp(e);
  EXPECT_EQ(j->input, (Vec2{0, 0})) << "a touch that ends resets the input at once";
  EXPECT_EQ(j->handle->anchoredPosition, (Vec2{0, 0}));
}

const float kDiag = std::sqrt(0.5f);

// Inside the dead zone the input is zero, but past it the value isn't rescaled: 0.5 with a dead
// zone of 0.2 stays 0.5. Past the rim the offset is cut to length 1, so {3, 4}, of length 5, gives
// {0.6, 0.8}. An axis switched off is zero for the knob too. Snapping changes only the values
// read: {0.8, 0.05} reads as {1, 0} while the knob stays at {80, 5}.
INSTANTIATE_TEST_SUITE_P(
    Table, JoystickDragTest,
    ::testing::Values(
        DragCase{"insideDeadZone", 0.2f, AxisOptions::Both, false, {0.15f, 0}, {0, 0}, {0, 0}},
        DragCase{"halfWay", 0.2f, AxisOptions::Both, false, {0.5f, 0}, {0.5f, 0}, {50, 0}},
        DragCase{"beyondTheRim", 0.2f, AxisOptions::Both, false, {3, 4}, {0.6f, 0.8f}, {60, 80}},
        DragCase{
            "horizontalOnly", 0, AxisOptions::Horizontal, false, {0.3f, 0.9f}, {0.3f, 0}, {30, 0}},
        DragCase{
            "verticalOnly", 0, AxisOptions::Vertical, false, {0.3f, -0.9f}, {0, -0.9f}, {0, -90}},
        DragCase{"snapStraightUp", 0, AxisOptions::Both, true, {0, 0.7f}, {0, 1}, {0, 70}},
        DragCase{"snapAt45", 0, AxisOptions::Both, true, {0.5f, 0.5f}, {1, 1}, {50, 50}},
        DragCase{"snapAt90", 0, AxisOptions::Both, true, {0.8f, 0.05f}, {1, 0}, {80, 5}},
        DragCase{"snapOneAxis", 0, AxisOptions::Horizontal, true, {-0.2f, 0.5f}, {-1, 0}, {-20, 0}},
        DragCase{
            "diagonalRim", 0, AxisOptions::Both, false, {2, 2}, {kDiag, kDiag}, {70.71f, 70.71f}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ControlsTest, FloatingBaseAppearsUnderTheTouchAndHidesAfter) {
  Build();
  FloatingJoystick* j = MakeJoystick<FloatingJoystick>();
  Step();
  EXPECT_FALSE(j->background->gameObject().ActiveSelf()) << "hidden until touched";
  PointerEventData e = At({300, 200});
  j->OnPointerDown(e);
  EXPECT_TRUE(j->background->gameObject().ActiveSelf());
  Vec3 base = j->background->transform().Position();
  EXPECT_NEAR(base.x, 300, 0.5);
  EXPECT_NEAR(base.y, 200, 0.5);
  // The base has moved its centre under the finger, so the press itself is a zero offset; the
  // later drag of 50 pixels over a radius of 100 gives 0.5.
  EXPECT_EQ(j->input, (Vec2{0, 0}));
  e.position = {350, 200};
  j->OnDrag(e);
  EXPECT_NEAR(j->Horizontal(), 0.5f, 1e-3);
  // HandlePos and JoyPos are refreshed by the frame, not by OnDrag, so a Step must come before
  // they are read.
  Step();
  EXPECT_NEAR((j->HandlePos - j->JoyPos).x, 50, 0.5) << "world positions recorded every frame";
  j->OnPointerUp(e);
  EXPECT_FALSE(j->background->gameObject().ActiveSelf());
}

TEST_F(ControlsTest, KnobOffsetMovesThePlayerAtFullSpeed) {
  Build();
  FloatingJoystick* j = MakeJoystick<FloatingJoystick>();
  Step();
  player->Joy = j;
  float x0 = player->transform().Position().x;
  PointerEventData e = At({300, 200});
  j->OnPointerDown(e);
  // Two pixels are only 0.02 of the radius, yet the player must cover about 5 units in one second,
  // so speed doesn't scale with how far the knob is pushed.
  e.position = {302, 200};  // two pixels: more than one world unit on a screen canvas
  j->OnDrag(e);
  StepSeconds(1);
  EXPECT_NEAR(player->transform().Position().x - x0, 5.0f, 0.2f);
  EXPECT_TRUE(player->inmovimento);
}

TEST_F(ControlsTest, FireButtonTimingAndTheHeldPlayer) {
  Build();
  // The bullet is a bare named object with no component that could end it, so shots add up and the
  // counts below are running totals.
  for (int n : {0}) engine.templates().Add("Bullet/" + std::to_string(n), Json{{"name", "Shot"}});
  GameObject* b = scene->CreateObject("Fire");
  Action_Button* fire = b->AddComponent<Action_Button>();
  StepSeconds(0.3);
  player->PointShoot = &player->gameObject();
  fire->ButtonFireDown();
  StepSeconds(0.5);
  auto shots = [&] {
    int n = 0;
    for (auto& o : scene->Objects()) n += o->Name() == "Shot" && !o->IsBeingDestroyed();
    return n;
  };
  // With 0.3 s between shots the third would come at 0.65 s, after this half second.
  EXPECT_EQ(shots(), 2) << "held: shots at 0.05 s and 0.35 s";
  // Sets a known remainder of the interval, 0.2 s. The release turns it into a wait of 0.2 + 0.05
  // = 0.25 s, so the next press has no shot after 0.2 s and one by 0.35 s.
  player->TimeShoting = 0.2f;
  fire->ButtonFireUP();
  EXPECT_TRUE(player->Azione) << "a release acts";
  EXPECT_NEAR(fire->TimeTasto, 0.25f, 1e-4);
  EXPECT_NEAR(player->TimeShoting, 0.05f, 1e-4);
  // The next press may fire only once the rest of the interval plus 0.05 s has passed.
  fire->ButtonFireDown();
  StepSeconds(0.2);
  EXPECT_EQ(shots(), 2);
  StepSeconds(0.15);
  EXPECT_EQ(shots(), 3);
  fire->ButtonFireUP();
  // Held by the game: presses and releases do nothing, and the pulse is cleared.
  player->DisaibleDPlayer();
  float before = player->TimeShoting;
  fire->ButtonFireUP();
  EXPECT_EQ(player->TimeShoting, before) << "a release while held changes nothing";
  // Attivo stays false during the hold, but the press is remembered and takes effect after
  // AttivaPlayer.
  fire->ButtonFireDown();
  EXPECT_FALSE(fire->Attivo);
  Step();
  EXPECT_FALSE(player->Azione);
  // Still on the button when the hold ends: it fires again without a new press.
  player->AttivaPlayer();
  StepSeconds(0.5);
  EXPECT_TRUE(fire->Attivo);
  EXPECT_GE(shots(), 4) << "the press held through the hold fires once the player is free";
  fire->ButtonFireUP();
  EXPECT_FALSE(fire->Attivo);
}

TEST_F(ControlsTest, TwoStickLayoutFiresWithTheRightJoystickAndRaisesTheActionOnce) {
  // Stored before Build so that the level starts in the two-stick layout.
  store().SetInt("SelectJoypad", 2);
  Build();
  engine.templates().Add("Bullet/0", Json{{"name", "Shot"}});
  Destro_FloatingJ* right = MakeJoystick<Destro_FloatingJ>("Right");
  player->_Joystick_Weapon = right;
  player->PointShoot = &player->gameObject();
  GameObject* pivot = scene->CreateObject("Weapon", &player->gameObject());
  player->Weapon = pivot;
  StepSeconds(0.3);
  PointerEventData e = At({300, 200});
  right->OnPointerDown(e);
  e.position = {300, 300};  // straight up
  right->OnDrag(e);
  Step();
  EXPECT_TRUE(player->FlipWeapon);
  EXPECT_TRUE(player->Azione) << "the first half second of use raises the action pulse";
  EXPECT_NEAR(pivot->transform().Rotation(), 90.0f, 1e-3);
  StepSeconds(1);
  EXPECT_FALSE(player->Open) << "then no more pulses until released";
  // Unlike the count in the fire button test, this one includes shots already being destroyed.
  int n = 0;
  for (auto& o : scene->Objects()) n += o->Name() == "Shot";
  EXPECT_GE(n, 3);
  right->OnPointerUp(e);
  StepSeconds(1.2);
  EXPECT_TRUE(player->Open) << "re-armed after the release";
}

TEST_F(ControlsTest, LayoutZeroActsAsOne) {
  Build();
  Step(2);
  EXPECT_TRUE(player->JoypadDestroDisattivo);
  // A layout changed while the level runs takes effect by the next frame, without a rebuild.
  gm->SelectJoypad = 2;
  Step();
  EXPECT_FALSE(player->JoypadDestroDisattivo);
}

}  // namespace
}  // namespace hb
