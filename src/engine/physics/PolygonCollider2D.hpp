#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace hb {

/// A convex polygon collider of 3 to 8 points (larger or concave outlines are split).
class PolygonCollider2D : public Collider2D {
 public:
  static void Describe(ComponentInfo<PolygonCollider2D>& info);
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
  Shape GetShape() const override { return Shape::Polygon; }
  std::vector<Vec2> LocalPoints() const override { return points; }
};

}  // namespace hb
