#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "engine/math/Affine2.hpp"

namespace hb {

class Collider2D;

/// The Box2D shapes of one collider.
struct ShapeSet {
  std::vector<b2PolygonShape> polygons;
  bool hasCircle = false;
  b2CircleShape circle;
  void Clear() {
    polygons.clear();
    hasCircle = false;
  }
  bool Empty() const { return polygons.empty() && !hasCircle; }
};

/// Turns a collider's outline into Box2D shapes placed by an affine map (the collider's
/// placement relative to its body, or to the world): boxes and polygon pieces become convex
/// polygons, a circle's radius follows the larger scale. Pieces flattened to nothing (a zero
/// size, a blast starting at scale 0) are left out rather than handed to Box2D's asserts.
class ShapeBuilder {
 public:
  static void Build(const Collider2D& c, const Affine2& placement, ShapeSet& out);
  /// A convex polygon from any points (their hull); false when it has no usable area.
  static bool MakePolygon(const std::vector<Vec2>& points, b2PolygonShape& out);
};

}  // namespace hb
