/*
 * Gives a rectangle's editable fields, its four corners and the numbers that reveal a change of
 * size.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/data/FieldChecks.hpp"

namespace hb {

void BoxCollider2D::Describe(ComponentInfo<BoxCollider2D>& info) {
  info.field("isTrigger", &BoxCollider2D::isTrigger)
      .field("offset", &BoxCollider2D::offset)
      .field("size", &BoxCollider2D::size, &FieldChecks::NonNegativeSize);
}

std::vector<Vec2> BoxCollider2D::LocalPoints() const {
  // A size of (2, 1) gives corners from (-1, -0.5) to (1, 0.5), listed counter-clockwise.
  Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

void BoxCollider2D::AppendShapeKey(std::vector<float>& out) const {
  out.push_back(size.x);
  out.push_back(size.y);
}

}  // namespace hb
