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

namespace hb {

void DesktopControls::Describe(ComponentInfo<DesktopControls>& info) {
  info.field("LeftJoystick", &DesktopControls::LeftJoystick)
      .field("RightJoystick", &DesktopControls::RightJoystick)
      .field("FireButton", &DesktopControls::FireButton)
      .field("ActionButton", &DesktopControls::ActionButton)
      .field("Player", &DesktopControls::Player)
      .field("stickDeadZone", &DesktopControls::stickDeadZone)
      .field("triggerThreshold", &DesktopControls::triggerThreshold);
}

void DesktopControls::Start() {
  if (!Player) Player = FindObjectOfType<PlayerMove>();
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

  if (Destro_FloatingJ* right = RightJoystick.Get()) {
    Vec2 aim = twoSticks ? Stick("rightx", "righty") : Vec2{};
    // The mouse held on the right joystick aims it at the cursor instead of dragging it.
    if (twoSticks && aim.SqrMagnitude() == 0 && in.GetMouseButton(1) && right->MouseOnly() &&
        player) {
      FollowCamera* cam = scene().render().MainCamera();
      Vec2 at = RectTransformUtility::WorldToScreenPoint(cam, player->Body().Position());
      Vec2 d = in.MousePosition() - at;
      if (d.SqrMagnitude() > 1) aim = d.Normalized();
    }
    right->Feed(aim);
  }

  if (Action_Button* fire = FireButton.Get()) {
    bool pulled = in.PadAxis("righttrigger") > triggerThreshold ||
                  in.PadAxis("lefttrigger") > triggerThreshold || in.PadButton("rightshoulder");
    if (pulled && !firing_) fire->ButtonFireDown();
    if (!pulled && firing_) fire->ButtonFireUP();
    firing_ = pulled;
  }
  if (ActionButton_Joystick* act = ActionButton.Get())
    if (in.PadButtonDown("a") || in.PadButtonDown("x")) act->ActionButton();
}

}  // namespace hb
