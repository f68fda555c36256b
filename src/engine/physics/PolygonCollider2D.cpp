/*
 * Caches the convex pieces of a collider's outline: ConvexPieces calls PolygonSplitter only when
 * points differ from the copy kept at the last split, and warns when the outline crosses itself or
 * yields nothing.
 */
#include "engine/physics/PolygonCollider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/PolygonSplitter.hpp"

namespace hb {

void PolygonCollider2D::Describe(ComponentInfo<PolygonCollider2D>& info) {
  info.field("isTrigger", &PolygonCollider2D::isTrigger)
      .field("offset", &PolygonCollider2D::offset)
      .field("points", &PolygonCollider2D::points);
}

// Appends x then y in outline order, so three points add six floats and reordering the points
// changes the key.
void PolygonCollider2D::AppendShapeKey(std::vector<float>& out) const {
  for (Vec2 p : points) {
    out.push_back(p.x);
    out.push_back(p.y);
  }
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::ConvexPieces() const {
  // split_ is needed because an empty outline would otherwise match the empty splitPoints_ before
  // any split.
  if (split_ && splitPoints_ == points) return pieces_;
  bool crossing = false;
  pieces_ = PolygonSplitter::Split(points, &crossing);
  splitPoints_ = points;
  split_ = true;
  if (crossing)
    Log::WarnOnce("PolygonCollider2D.crossing:" + gameObject().Path(), "PolygonCollider2D on ",
                  gameObject().Path(), ": the outline crosses itself; its convex hull is used");
  else if (pieces_.empty())
    Log::WarnOnce("PolygonCollider2D.flat:" + gameObject().Path(), "PolygonCollider2D on ",
                  gameObject().Path(), ": the outline has no area; it collides with nothing");
  return pieces_;
}

}  // namespace hb
