/*
 * Averages a contact's manifold points when it starts touching and stores the velocity difference
 * of the two bodies there under the contact's address, which Find looks up until Clear empties the
 * map.
 */
#include "engine/physics/ImpactRecorder.hpp"

#include "engine/physics/B2Convert.hpp"

namespace hb {

void ImpactRecorder::BeginContact(b2Contact* contact) {
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  int n = contact->GetManifold()->pointCount;
  b2Vec2 p(0, 0);
  for (int i = 0; i < n; ++i) p += wm.points[i];
  // A sensor contact has no points: p stays at the origin and the division is skipped.
  if (n > 0) p *= 1.0f / static_cast<float>(n);
  b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p);
  b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p);
  seen_[contact] = b2c::FromB2(va - vb);
}

bool ImpactRecorder::Find(const b2Contact* contact, Vec2& out) const {
  auto it = seen_.find(contact);
  if (it == seen_.end()) return false;
  out = it->second;
  return true;
}

}  // namespace hb
