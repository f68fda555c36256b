/*
 * Registers the shared joystick fields and copies the base and knob positions every frame; a
 * missing object leaves its last position standing.
 */
#include "player/Joystick.hpp"

#include "engine/core/GameObject.hpp"
#include "player/JoystickFields.hpp"

namespace hb {

void Joystick::Describe(ComponentInfo<Joystick>& info) {
  DescribeFields(info);
}

void Joystick::Update() {
  if (GameObject* b = background.Get()) JoyPos = b->transform().Position().xy();
  if (GameObject* h = handle.Get()) HandlePos = h->transform().Position().xy();
}

}  // namespace hb
