#pragma once
#include <cmath>

#include <box2d/box2d.h>

#include "engine/math/Vec2.hpp"

namespace hb {
class Collider2D;
class Rigidbody2D;
}  // namespace hb

namespace hb::b2c {

// Conversions between our vectors and Box2D's, and the finiteness checks that keep NaN and
// infinity (a zero scale inverted, a bad field) away from Box2D's asserts.

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}
inline bool Finite(float f) {
  return std::isfinite(f);
}
inline bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

/// The collider a fixture belongs to; null once the collider is gone (its fixtures wait for
/// the end of the frame to be destroyed).
inline Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
/// The Rigidbody2D a body belongs to; null for a collider's own static body or a body on its way
/// out.
inline Rigidbody2D* BodyOf(b2Body* b) {
  return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}
/// A body's velocity at its origin; zero where there is no body yet.
inline Vec2 VelocityOf(const b2Body* b) {
  return b ? FromB2(b->GetLinearVelocity()) : Vec2{};
}

}  // namespace hb::b2c
