#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// The action button: its click raises the player's action pulse in the next frame (open a
/// door, take a weapon, use a terminal).
class ActionButton_Joystick : public Component {
 public:
  static void Describe(ComponentInfo<ActionButton_Joystick>& info);

  Handle<PlayerMove> PlayerScript;
  bool press = false;

  void Start() override;
  void Update() override;
  /// Bound to the button's click.
  void ActionButton() { press = true; }
};

}  // namespace hb
