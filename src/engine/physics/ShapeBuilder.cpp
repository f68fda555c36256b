/*
 * Places a collider's outline with an affine map and leaves the result in a ShapeSet: one circle,
 * or one convex polygon for each piece that still has area. Build clears the set first, so a
 * caller can reuse it, and a set that stays empty means nothing usable was left. MakePolygon makes
 * the checks that keep degenerate points away from b2PolygonShape::Set.
 */
#include "engine/physics/ShapeBuilder.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Convert.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PolygonSplitter.hpp"

namespace hb {

bool ShapeBuilder::MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& out) {
  for (Vec2 p : points)
    if (!b2c::Finite(p)) return false;
  // Weld more eagerly than Box2D does, so whatever reaches Set is a hull it keeps as it is.
  PolygonSplitter::Piece hull = PolygonSplitter::ConvexHull(points, b2_linearSlop);
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  // Three corners can still form a sliver. The area is signed, so this also demands a positive
  // winding.
  if (PolygonSplitter::SignedArea(hull) <= 1e-5f) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < hull.size(); ++i) v[i] = b2c::ToB2(hull[i]);
  out.Set(v, static_cast<int32>(hull.size()));
  return true;
}

void ShapeBuilder::Build(const Collider2D& c, const Affine2& placement, ShapeSet& out) {
  out.Clear();
  if (c.GetShape() == Collider2D::Shape::Circle) {
    float radius = static_cast<const CircleCollider2D&>(c).radius;
    float sx = std::sqrt(placement.a * placement.a + placement.b * placement.b);
    float sy = std::sqrt(placement.c * placement.c + placement.d * placement.d);
    // With scales of 2 and 3, a radius of 0.5 becomes 1.5. A negative radius counts by its size.
    float r = std::fabs(radius) * std::max(sx, sy);
    Vec2 centre = placement.Apply(c.offset);
    if (!b2c::Finite(r) || !b2c::Finite(centre) || r < 0.5f * b2_linearSlop) return;
    out.circle.m_p = b2c::ToB2(centre);
    out.circle.m_radius = r;
    out.hasCircle = true;
    return;
  }
  std::vector<Vec2> placed;
  for (const auto& piece : c.ConvexPieces()) {
    placed.clear();
    for (Vec2 p : piece) placed.push_back(placement.Apply(p + c.offset));
    b2PolygonShape shape;
    if (MakePolygon(placed, shape)) out.polygons.push_back(shape);
  }
}

}  // namespace hb
