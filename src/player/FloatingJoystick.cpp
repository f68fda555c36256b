/*
 * Registers the shared joystick field list for FloatingJoystick, adding nothing.
 */
#include "player/FloatingJoystick.hpp"

#include "player/JoystickFields.hpp"

namespace hb {

void FloatingJoystick::Describe(ComponentInfo<FloatingJoystick>& info) {
  DescribeFields(info);
}

}  // namespace hb
