#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;
class Button;

/// The fire button of the one-joystick layout. Held, it fires at the weapon's interval; each
/// release also acts (opens a door, takes a weapon) and keeps the next press from firing until
/// the rest of the current shot interval plus 0.05 s has passed. Held through a moment when the
/// game holds the player, it fires again once he is free.
class Action_Button : public Component {
 public:
  static void Describe(ComponentInfo<Action_Button>& info);

  Handle<PlayerMove> PlayerScript;
  Handle<Button> ButtonIM;
  bool Attivo = false;
  bool TAstoPress = false;
  float TimeTasto = 0;

  void Start() override;
  void Update() override;
  /// The button's pointer went down / was lifted (bound to its press and release).
  void ButtonFireDown();
  void ButtonFireUP();
  /// The countdown until a press may fire again.
  void TastoP();

 private:
  bool Held() const;
  // The finger (or trigger) is on the button, whatever the game made of the press: a press held
  // through a hold (a save station, a shock) fires again once the hold ends.
  bool down_ = false;
  void ShowForLayout(bool oneStick);
};

}  // namespace hb
