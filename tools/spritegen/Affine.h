#pragma once

#include <cmath>
#include <numbers>

#include "Vec2.h"

namespace hb::tools {

/// 2D affine transform: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine translate(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Degrees; positive turns clockwise on screen because y points down.
  static Affine rotate(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r);
    double sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  /// this * o: apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  double determinant() const { return a * d - b * c; }

  /// Mean linear scale, used to pick curve detail and blur radii in pixels.
  double meanScale() const { return std::sqrt(std::fabs(determinant())); }

  /// Inverse; a degenerate transform (zero scale) maps everything to the origin.
  Affine inverse() const {
    double det = determinant();
    if (std::fabs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
    double id = 1.0 / det;
    return {d * id, -b * id, -c * id, a * id, (c * f - d * e) * id, (b * e - a * f) * id};
  }
};

}  // namespace hb::tools
