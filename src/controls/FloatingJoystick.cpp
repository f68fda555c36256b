/*
 * Registers the floating left stick with the shared joystick fields.
 */
#include "controls/FloatingJoystick.hpp"

#include "controls/JoystickFields.hpp"

namespace hb {

void FloatingJoystick::Describe(ComponentInfo<FloatingJoystick>& info) {
  DescribeFields(info);
}

}  // namespace hb
