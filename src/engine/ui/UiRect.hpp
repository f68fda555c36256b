#pragma once
#include "engine/math/Vec2.hpp"

namespace hb {

/// An axis-aligned rectangle: its bottom-left corner (x, y) and its size. In a RectTransform
/// it is relative to the pivot, in canvas units, y up.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Edges included, so a tap on the border of a button counts.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace hb
