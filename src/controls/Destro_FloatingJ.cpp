/*
 * Registers the floating right stick with the shared joystick fields.
 */
#include "controls/Destro_FloatingJ.hpp"

#include "controls/JoystickFields.hpp"

namespace hb {

void Destro_FloatingJ::Describe(ComponentInfo<Destro_FloatingJ>& info) {
  DescribeFields(info);
}

}  // namespace hb
