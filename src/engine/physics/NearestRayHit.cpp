#include "engine/physics/NearestRayHit.hpp"

#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Liveness.hpp"

namespace hb {

float NearestRayHit::ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) {
  Collider2D* c = b2c::ColliderOf(f);
  if (!c || !Liveness::ColliderLive(*c) || (c->isTrigger && !triggers_)) return -1.0f;  // skip
  if (hit && (frac > fraction || (frac == fraction && c->physicsId_ > hit->physicsId_)))
    return fraction;
  hit = c;
  fraction = frac;
  point = b2c::FromB2(p);
  normal = b2c::FromB2(n);
  return frac;  // clip the ray: only nearer fixtures are reported from now on
}

}  // namespace hb
