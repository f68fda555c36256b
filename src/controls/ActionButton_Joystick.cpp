/*
 * Passes a click on to the player in two steps: the click only sets `press`, and the next `Update`
 * turns it into `Azione`.
 */
#include "controls/ActionButton_Joystick.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void ActionButton_Joystick::Describe(ComponentInfo<ActionButton_Joystick>& info) {
  info.field("PlayerScript", &ActionButton_Joystick::PlayerScript)
      .field("press", &ActionButton_Joystick::press)
      .op("ActionButton", &ActionButton_Joystick::ActionButton);
}

void ActionButton_Joystick::Start() {
  if (!PlayerScript) PlayerScript = FindObjectOfType<PlayerMove>();
}

void ActionButton_Joystick::Update() {
  if (!press) return;
  // Cleared before the player is looked up, so a click without one is dropped.
  press = false;
  if (PlayerMove* p = PlayerScript.Get()) p->Azione = true;
}

}  // namespace hb
