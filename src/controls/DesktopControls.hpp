#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class FloatingJoystick;
class Destro_FloatingJ;
class Action_Button;
class ActionButton_Joystick;
class PlayerMove;
class UI_script;

/// Desktop devices feed the on-screen controls, so the game rules stay the same: a game
/// controller's left stick drives the left joystick, its right stick the right joystick, the
/// bound fire key or button holds the fire button, the bound action button presses the action
/// button; in the two-joystick layout, holding the left mouse button on the right joystick, or
/// the fire key or button anywhere, aims it at the cursor and fires.
class DesktopControls : public Component {
 public:
  static void Describe(ComponentInfo<DesktopControls>& info);

  Handle<FloatingJoystick> LeftJoystick;
  Handle<Destro_FloatingJ> RightJoystick;
  Handle<Action_Button> FireButton;
  Handle<ActionButton_Joystick> ActionButton;
  Handle<PlayerMove> Player;
  /// The HUD whose weapon swap and EMP button the bound keys press (found at start).
  Handle<UI_script> Hud;
  float stickDeadZone = 0.2f;
  float triggerThreshold = 0.4f;

  void Start() override;
  void Update() override;

 private:
  Vec2 Stick(const char* x, const char* y) const;
  bool TriggerPulled() const;
  void SwitchWeapon(bool frozen);
  bool firing_ = false;
};

}  // namespace hb
