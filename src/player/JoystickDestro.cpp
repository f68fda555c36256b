/*
 * Registers the shared joystick field list for JoystickDestro, adding nothing.
 */
#include "player/JoystickDestro.hpp"

#include "player/JoystickFields.hpp"

namespace hb {

void JoystickDestro::Describe(ComponentInfo<JoystickDestro>& info) {
  DescribeFields(info);
}

}  // namespace hb
