#pragma once
#include "controls/Joystick.hpp"

namespace hb {

/// The left joystick: its base appears where a touch starts and hides when it ends.
class FloatingJoystick : public Joystick {
 public:
  static void Describe(ComponentInfo<FloatingJoystick>& info);

 protected:
  bool Floating() const override { return true; }
};

}  // namespace hb
