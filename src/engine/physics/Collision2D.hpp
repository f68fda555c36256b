#pragma once
#include "engine/math/Vec2.hpp"

namespace hb {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// What a solid contact reports to each side: the other object and collider, the own
/// collider, a contact point and normal (pointing from the other side towards this one), and
/// the relative velocity (this side's minus the other side's at the contact point; for a
/// begin, as it was just before the two met). An end has no point or normal (both zero).
class Collision2D {
 public:
  Collider2D* collider = nullptr;       // the other side's collider
  Collider2D* otherCollider = nullptr;  // this side's own collider
  Vec2 point;
  Vec2 normal;
  Vec2 relativeVelocity;

  GameObject& gameObject() const;  // the other side's object
  Rigidbody2D* rigidbody() const;  // the other side's body, if any
};

}  // namespace hb
