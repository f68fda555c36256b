#pragma once

#include <cstdint>
#include <vector>

#include "Rasterizer.h"
#include "Vec2.h"

namespace hb::tools {

/// Line ends for strokes.
enum class LineCap { Butt, Round, Square };
/// How stroke segments meet.
enum class LineJoin { Round, Miter, Bevel };

/// Builds outlines for recipe shapes in local coordinates. `pixelScale` is how many pixels one
/// local unit covers after transforms, so curves get just enough segments to look smooth.
class Geometry {
 public:
  using Points = std::vector<Vec2>;

  static Points rect(double x, double y, double w, double h, double radius, double pixelScale);
  static Points ellipse(Vec2 c, double rx, double ry, double pixelScale);
  /// Points along an elliptical arc from angle a0 to a1 (degrees, 0 = +x, clockwise on screen).
  static Points arc(Vec2 c, double rx, double ry, double a0, double a1, double pixelScale);
  /// Regular polygon, or a star when inner > 0 (alternating outer and inner radius).
  static Points ngon(Vec2 c, double r, int sides, double inner, double angleDeg);
  /// Irregular round blob (splats, smoke puffs): radius wobbles by `jitter` (0..1).
  static Points blob(Vec2 c, double r, int lobes, double jitter, uint32_t seed, double pixelScale);
  /// Jagged lightning path from a to b; `jitter` is the sideways spread in pixels.
  static Points bolt(Vec2 a, Vec2 b, int depth, double jitter, uint32_t seed);
  /// Chaikin corner cutting, `iterations` times; keeps end points of open paths.
  static Points smooth(const Points& pts, bool closed, int iterations);

  /// Outline of a stroked path as positively oriented pieces whose union is the stroke.
  static Contours stroke(const Points& pts, bool closed, double width, LineCap cap, LineJoin join,
                         double pixelScale = 1.0);

  /// Twice the signed area; the sign tells the winding direction.
  static double signedArea2(const Points& pts);
};

}  // namespace hb::tools
