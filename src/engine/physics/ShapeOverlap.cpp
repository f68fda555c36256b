#include "engine/physics/ShapeOverlap.hpp"

#include <cfloat>

namespace hb {
namespace {

constexpr float kTolerance = 10.0f * b2_epsilon;  // as b2TestOverlap

/// Distance from a point (in the polygon's frame) to the polygon's core; 0 inside.
float PointToPolygon(const b2PolygonShape& poly, b2Vec2 c) {
  // The face the point is farthest out from decides: inside all faces is inside.
  int face = 0;
  float separation = -FLT_MAX;
  for (int i = 0; i < poly.m_count; ++i) {
    float s = b2Dot(poly.m_normals[i], c - poly.m_vertices[i]);
    if (s > separation) {
      separation = s;
      face = i;
    }
  }
  if (separation <= 0) return 0;
  b2Vec2 v1 = poly.m_vertices[face];
  b2Vec2 v2 = poly.m_vertices[face + 1 < poly.m_count ? face + 1 : 0];
  // Beyond either end of that face, the nearest point is its corner.
  if (b2Dot(c - v1, v2 - v1) <= 0) return b2Distance(c, v1);
  if (b2Dot(c - v2, v1 - v2) <= 0) return b2Distance(c, v2);
  return separation;
}

bool CircleCircle(const b2CircleShape& a, const b2Transform& xa, const b2CircleShape& b,
                  const b2Transform& xb) {
  float reach = a.m_radius + b.m_radius + kTolerance;
  return b2DistanceSquared(b2Mul(xa, a.m_p), b2Mul(xb, b.m_p)) < reach * reach;
}

bool PolygonCircle(const b2PolygonShape& poly, const b2Transform& xp, const b2CircleShape& circle,
                   const b2Transform& xc) {
  b2Vec2 c = b2MulT(xp, b2Mul(xc, circle.m_p));
  return PointToPolygon(poly, c) - poly.m_radius - circle.m_radius < kTolerance;
}

}  // namespace

bool ShapeOverlap::Test(const b2Shape& a, const b2Transform& xa, const b2Shape& b,
                        const b2Transform& xb) {
  const b2Shape::Type ta = a.GetType(), tb = b.GetType();
  if (ta == b2Shape::e_circle && tb == b2Shape::e_circle)
    return CircleCircle(static_cast<const b2CircleShape&>(a), xa,
                        static_cast<const b2CircleShape&>(b), xb);
  if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle)
    return PolygonCircle(static_cast<const b2PolygonShape&>(a), xa,
                         static_cast<const b2CircleShape&>(b), xb);
  if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon)
    return PolygonCircle(static_cast<const b2PolygonShape&>(b), xb,
                         static_cast<const b2CircleShape&>(a), xa);
  return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

}  // namespace hb
