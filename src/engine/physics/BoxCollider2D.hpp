#pragma once
#include "engine/physics/Collider2D.hpp"

namespace hb {

/// A rectangle collider of a given size, centred on its offset.
class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(ComponentInfo<BoxCollider2D>& info);
  Vec2 size{1, 1};
  Shape GetShape() const override { return Shape::Box; }
  std::vector<Vec2> LocalPoints() const override;
  void AppendShapeKey(std::vector<float>& out) const override;
};

}  // namespace hb
