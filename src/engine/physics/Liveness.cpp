/*
 * Works out every answer from current state, caching nothing: the removal tests climb the parent
 * chain, and a collider's answer includes that of the body it is bound to.
 */
#include "engine/physics/Liveness.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace hb {

bool Liveness::BeingRemoved(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->Parent())
    if (t->gameObject().IsBeingDestroyed()) return true;
  return false;
}

bool Liveness::BeingRemoved(const Component& c) {
  return c.IsBeingDestroyed() || BeingRemoved(c.gameObject());
}

bool Liveness::BodyLive(const Rigidbody2D& rb) {
  return rb.IsActiveAndEnabled() && !BeingRemoved(rb.gameObject());
}

// Without a boundBody_ the collider is judged on its own state alone.
bool Liveness::ColliderLive(const Collider2D& c) {
  return c.IsActiveAndEnabled() && !BeingRemoved(c.gameObject()) &&
         (!c.boundBody_ || BodyLive(*c.boundBody_));
}

bool Liveness::ReceivesContacts(const Component& c, uint8_t call) {
  // A shared bit is enough: contactCalls 6 passes call 2 but not call 1.
  return (c.Type().contactCalls & call) && c.Awoken();
}

}  // namespace hb
