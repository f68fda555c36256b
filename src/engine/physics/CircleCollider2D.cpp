/*
 * Supplies a circle's editable fields, its shape key and its convex pieces, of which it has none.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/data/FieldChecks.hpp"

namespace hb {

void CircleCollider2D::Describe(ComponentInfo<CircleCollider2D>& info) {
  info.field("isTrigger", &CircleCollider2D::isTrigger)
      .field("offset", &CircleCollider2D::offset)
      .field("radius", &CircleCollider2D::radius, &FieldChecks::NonNegative);
}

void CircleCollider2D::AppendShapeKey(std::vector<float>& out) const {
  out.push_back(radius);
}

const std::vector<std::vector<Vec2>>& CircleCollider2D::ConvexPieces() const {
  // Static because the caller gets a reference that must outlive the call; circles share this one
  // empty list.
  static const std::vector<std::vector<Vec2>> kNone;
  return kNone;
}

}  // namespace hb
