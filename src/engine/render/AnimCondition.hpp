#pragma once

namespace hb {

/// One test of a transition: a bool is true (If) or false (IfNot), a trigger is set (If), or a
/// number compares with a threshold.
struct AnimCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  int param = -1;  // index into the controller's parameters
  Mode mode = Mode::If;
  float threshold = 0;
};

}  // namespace hb
