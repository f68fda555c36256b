#pragma once
#include <vector>

#include "engine/physics/Collider2D.hpp"

namespace hb {

/// A polygon collider. A convex outline of 3 to 8 points is one shape; a larger or concave
/// outline is cut into convex pieces of at most 8 points (a self-crossing one falls back to
/// its convex hull, with a warning).
class PolygonCollider2D final : public Collider2D {
 public:
  static void Describe(ComponentInfo<PolygonCollider2D>& info);
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
  Shape GetShape() const override { return Shape::Polygon; }
  std::vector<Vec2> LocalPoints() const override { return points; }
  void AppendShapeKey(std::vector<float>& out) const override;
  /// The outline cut into convex pieces; recomputed only when the points change.
  const std::vector<std::vector<Vec2>>& ConvexPieces() const override;

 private:
  mutable std::vector<Vec2> splitPoints_;  // the points pieces_ was cut from
  mutable bool split_ = false;
};

}  // namespace hb
