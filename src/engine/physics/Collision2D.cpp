/*
 * Both answers come from the other side's collider, which must be set before either call.
 */
#include "engine/physics/Collision2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace hb {

GameObject& Collision2D::gameObject() const {
  return collider->gameObject();
}

Rigidbody2D* Collision2D::rigidbody() const {
  return collider->AttachedRigidbody();
}

}  // namespace hb
