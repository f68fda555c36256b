/*
 * Three-component counterpart of Vec2 that carries a z beside the plane position. Code that works
 * in the plane takes xy() and, when writing back, supplies the old z again, as AIPath::Teleport
 * does.
 */
#pragma once
#include <cmath>

#include "engine/math/Vec2.hpp"

namespace hb {

/// A 3D vector: world positions keep a z that sorts nothing but is stored and saved.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 converts silently and gets z = 0; pass the old z where it has to
  // survive.
  constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  // Counts z too, so two points at the same x and y can still be apart; use xy() for distances in
  // the plane.
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
};

}  // namespace hb
