// Placeholder: replaced by the Box2D bridge.
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace hb {

void Rigidbody2D::Describe(ComponentInfo<Rigidbody2D>& info) {
  info.field("bodyType", &Rigidbody2D::bodyType)
      .field("mass", &Rigidbody2D::mass)
      .field("linearDrag", &Rigidbody2D::linearDrag)
      .field("angularDrag", &Rigidbody2D::angularDrag)
      .field("constraints", &Rigidbody2D::constraints)
      .field("isBullet", &Rigidbody2D::isBullet);
}
Vec2 Rigidbody2D::Velocity() const { return {}; }
void Rigidbody2D::SetVelocity(Vec2) {}
float Rigidbody2D::AngularVelocity() const { return 0; }
void Rigidbody2D::SetAngularVelocity(float) {}
void Rigidbody2D::AddForce(Vec2, bool) {}
// Writes the transform at once, without waiting for a step. The vector has no depth, so the
// current z is carried over: from (0, 0, 5), moving to (2, 3) gives (2, 3, 5).
void Rigidbody2D::MovePosition(Vec2 p) { transform().SetPosition({p, transform().Position().z}); }
void Rigidbody2D::SetBodyType(BodyType t) { bodyType = t; }
void Rigidbody2D::SetConstraints(int c) { constraints = c; }
// Read from the transform, so a MovePosition shows here immediately.
Vec2 Rigidbody2D::Position() const { return transform().Position().xy(); }
void Rigidbody2D::OnEnable() {}
void Rigidbody2D::OnDisable() {}
void Rigidbody2D::OnDestroy() {}

// Looked up on every call rather than taken from boundBody_, so the answer follows a change of
// parent without waiting for a step.
Rigidbody2D* Collider2D::AttachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }
bool Collider2D::OverlapPoint(Vec2) const { return false; }
void Collider2D::OnEnable() {}
void Collider2D::OnDisable() {}
void Collider2D::OnDestroy() {}

// isTrigger and offset belong to the common collider type, yet each shape lists them again in its
// own Describe beside its own dimensions.
void BoxCollider2D::Describe(ComponentInfo<BoxCollider2D>& info) {
  info.field("isTrigger", &BoxCollider2D::isTrigger)
      .field("offset", &BoxCollider2D::offset)
      .field("size", &BoxCollider2D::size);
}
// Corners go counter-clockwise from the lower left (y up) while both sizes are positive; one
// negative size reverses the winding. The offset is not included. A size of (4, 2) gives h = (2,
// 1) and the corners (-2, -1), (2, -1), (2, 1), (-2, 1).
std::vector<Vec2> BoxCollider2D::LocalPoints() const {
  Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}
void CircleCollider2D::Describe(ComponentInfo<CircleCollider2D>& info) {
  info.field("isTrigger", &CircleCollider2D::isTrigger)
      .field("offset", &CircleCollider2D::offset)
      .field("radius", &CircleCollider2D::radius);
}
void PolygonCollider2D::Describe(ComponentInfo<PolygonCollider2D>& info) {
  info.field("isTrigger", &PolygonCollider2D::isTrigger)
      .field("offset", &PolygonCollider2D::offset)
      .field("points", &PolygonCollider2D::points);
}
// Here and in rigidbody() the collider is dereferenced unchecked, so it must be set and still
// exist.
GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
Rigidbody2D* Collision2D::rigidbody() const { return collider->AttachedRigidbody(); }

}  // namespace hb
