#pragma once
#include "controls/Joystick.hpp"

namespace hb {

/// The right joystick: aims and fires in the two-joystick layout.
class JoystickDestro : public Joystick {
 public:
  static void Describe(ComponentInfo<JoystickDestro>& info);
};

}  // namespace hb
