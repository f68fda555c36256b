#pragma once

#include <cmath>

namespace hb::tools {

/// A 2D point or direction in pixels (x right, y down).
struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(double s) const { return {x * s, y * s}; }
  double dot(Vec2 o) const { return x * o.x + y * o.y; }
  double cross(Vec2 o) const { return x * o.y - y * o.x; }
  double length() const { return std::hypot(x, y); }
  Vec2 normalized() const {
    double l = length();
    return l > 1e-12 ? Vec2{x / l, y / l} : Vec2{0.0, 0.0};
  }
  /// Perpendicular pointing to the left of the direction on screen (y down).
  Vec2 perp() const { return {y, -x}; }
};

}  // namespace hb::tools
