#pragma once
#include <string>

namespace hb {

/// A state of a controller: the clip it plays (none: an empty state) at a speed.
struct AnimState {
  std::string name;
  int clip = -1;    // index into the controller's clips, -1 for none
  float speed = 1;  // multiplies the animator's own speed
};

}  // namespace hb
