#include "controls/DesktopControls.hpp"

#include "controls/ActionButton_Joystick.hpp"
#include "controls/Action_Button.hpp"
#include "controls/Destro_FloatingJ.hpp"
#include "controls/FloatingJoystick.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "story/Dito_Tutorial.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void DesktopControls::Describe(ComponentInfo<DesktopControls>& info) {
  info.field("LeftJoystick", &DesktopControls::LeftJoystick)
      .field("RightJoystick", &DesktopControls::RightJoystick)
      .field("FireButton", &DesktopControls::FireButton)
      .field("ActionButton", &DesktopControls::ActionButton)
      .field("Player", &DesktopControls::Player)
      .field("Hud", &DesktopControls::Hud)
      .field("stickDeadZone", &DesktopControls::stickDeadZone)
      .field("triggerThreshold", &DesktopControls::triggerThreshold);
}

void DesktopControls::Start() {
  if (!Player) Player = FindObjectOfType<PlayerMove>();
  if (!Hud) Hud = FindObjectOfType<UI_script>();
}

Vec2 DesktopControls::Stick(const char* x, const char* y) const {
  const Input& in = Engine::Current().input();
  // Controller sticks have y down; the joysticks have y up.
  Vec2 v{in.PadAxis(x), -in.PadAxis(y)};
  return v.Magnitude() > stickDeadZone ? v : Vec2{};
}

void DesktopControls::Update() {
  const Input& in = Engine::Current().input();
  PlayerMove* player = Player.Get();
  GameManager* gm = player ? player->Manager.Get() : nullptr;
  bool twoSticks = gm && gm->SelectJoypad == 2;

  if (FloatingJoystick* left = LeftJoystick.Get()) left->Feed(Stick("leftx", "lefty"));

  // The fire key or button: in the two-joystick layout the mouse aims while it is held.
  bool fireHeld = in.GetButton("Fire") || TriggerPulled();

  if (Destro_FloatingJ* right = RightJoystick.Get()) {
    Vec2 aim = twoSticks ? Stick("rightx", "righty") : Vec2{};
    // The mouse held on the right joystick aims it at the cursor instead of dragging it.
    bool mouseAims = (in.GetMouseButton(1) && right->MouseOnly()) || fireHeld;
    if (twoSticks && aim.SqrMagnitude() == 0 && mouseAims && player) {
      FollowCamera* cam = scene().render().MainCamera();
      Vec2 at = RectTransformUtility::WorldToScreenPoint(cam, player->Body().Position());
      Vec2 d = in.MousePosition() - at;
      if (d.SqrMagnitude() > 1)
        aim = d.Normalized();
      else if (fireHeld)  // the cursor on the character: fire the way he faces
        aim = {player->transform().LocalScale().x < 0 ? -1.0f : 1.0f, 0};
    }
    right->Feed(aim);
  }

  if (Action_Button* fire = FireButton.Get()) {
    bool pulled = fireHeld && !twoSticks;
    if (pulled && !firing_) fire->ButtonFireDown();
    if (!pulled && firing_) fire->ButtonFireUP();
    firing_ = pulled;
  }
  bool frozen = Engine::Current().clock().TimeScale() == 0;  // a menu over the game has the keys
  if (ActionButton_Joystick* act = ActionButton.Get())
    if (!frozen && in.GetButtonDown("PadAction")) act->ActionButton();
  // The HUD's weapon swap and EMP button, for a keyboard or a controller.
  if (in.GetButtonDown("SwitchWeapon")) SwitchWeapon(frozen);
  if (UI_script* hud = Hud.Get(); hud && !frozen && in.GetButtonDown("Emp")) hud->BombaEMP();
}

void DesktopControls::SwitchWeapon(bool frozen) {
  // The weapon hint's finger waits for the swap: the key finishes it as the taps would.
  for (Dito_Tutorial* hint : scene().FindObjectsOfType<Dito_Tutorial>())
    if (hint->TutoWeapon && hint->FingerShown()) {
      hint->PressWeapon2();
      return;
    }
  if (UI_script* hud = Hud.Get(); hud && !frozen) hud->Weapon2();
}

bool DesktopControls::TriggerPulled() const {
  // A bound trigger fires from the template's threshold, a little before half way.
  const Input& in = Engine::Current().input();
  for (const std::string& pad : in.ButtonBinding("Fire").padButtons)
    if ((pad == "lefttrigger" || pad == "righttrigger") && in.PadAxis(pad) > triggerThreshold)
      return true;
  return false;
}

}  // namespace hb
