#pragma once
#include "controls/JoystickDestro.hpp"

namespace hb {

/// The right joystick in its floating form: the base appears where the touch starts.
class Destro_FloatingJ : public JoystickDestro {
 public:
  static void Describe(ComponentInfo<Destro_FloatingJ>& info);

 protected:
  bool Floating() const override { return true; }
};

}  // namespace hb
