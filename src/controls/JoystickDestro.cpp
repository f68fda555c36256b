/*
 * Exposes this joystick's fields by reusing the list in its base class.
 */
#include "controls/JoystickDestro.hpp"

#include "controls/JoystickFields.hpp"

namespace hb {

void JoystickDestro::Describe(ComponentInfo<JoystickDestro>& info) {
  DescribeFields(info);
}

}  // namespace hb
