#pragma once
#include <cmath>

#include "engine/math/Mathf.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

/// A 2D affine map: columns ex = (a, b), ey = (c, d), translation (tx, ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * mathf::kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Det() const { return a * d - b * c; }
  Affine2 Inverse() const {
    float det = Det();
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  /// Rotation of the up axis in degrees: a mirror along x shows as a negative x scale, not as a
  /// turn of 180 degrees, so a character that faces left keeps its aim angles readable.
  float Rotation() const { return std::atan2(-c, d) * mathf::kRad2Deg; }
  Vec2 Scale() const {
    float sy = std::sqrt(c * c + d * d);
    float sx = std::sqrt(a * a + b * b);
    return {Det() < 0 ? -sx : sx, sy};
  }
};

}  // namespace hb
