#pragma once
#include "engine/physics/Collider2D.hpp"

namespace hb {

/// A circle collider; the radius follows the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(ComponentInfo<CircleCollider2D>& info);
  float radius = 0.5f;
  Shape GetShape() const override { return Shape::Circle; }
  std::vector<Vec2> LocalPoints() const override { return {{radius, 0}}; }
  void AppendShapeKey(std::vector<float>& out) const override;
  const std::vector<std::vector<Vec2>>& ConvexPieces() const override;
};

}  // namespace hb
