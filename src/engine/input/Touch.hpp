#pragma once
#include "engine/math/Vec2.hpp"

namespace hb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen (the mouse counts as finger -1). Positions are screen pixels with
/// y up from the bottom left, as the canvas expects.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace hb
