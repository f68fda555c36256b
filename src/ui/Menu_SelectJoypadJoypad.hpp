#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Button;
class MenuScript;

/// The first-time choice of the control layout: one joystick and a fire button, or two
/// joysticks. Its buttons call the menu's choice and the panel then removes itself. The game
/// stands still (time scale 0) while it is open.
class Menu_SelectJoypadJoypad : public Component {
 public:
  static void Describe(ComponentInfo<Menu_SelectJoypadJoypad>& info);

  Handle<Button> JoypadTipo1;
  Handle<Button> JoypadTipo2;
  Handle<Button> ExitB;
  Handle<MenuScript> ScriptMenu;

  void Start() override;
  void OnDestroy() override;
  void Tipo1();
  void Tipo2();
  void Exit();

 private:
  bool paused_ = false;
  float timeScale_ = 1.0f;
};

}  // namespace hb
