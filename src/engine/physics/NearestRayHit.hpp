#pragma once
#include <box2d/box2d.h>

#include "engine/math/Vec2.hpp"

namespace hb {

class Collider2D;

/// Keeps the nearest fixture along a ray that belongs to a live collider (triggers only when
/// asked); equal distances go to the collider registered first.
class NearestRayHit : public b2RayCastCallback {
 public:
  explicit NearestRayHit(bool triggers) : triggers_(triggers) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override;

  Collider2D* hit = nullptr;
  float fraction = 1.0f;
  Vec2 point, normal;

 private:
  bool triggers_;
};

}  // namespace hb
