#pragma once
#include <algorithm>

#include "engine/math/Vec2.hpp"

namespace hb {

/// An upright box in world units, from its lowest to its highest corner.
struct Bounds2 {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  /// The smallest box holding both.
  Bounds2 Union(const Bounds2& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

}  // namespace hb
