// Placeholder: replaced by the Box2D bridge.
#include "engine/physics/PhysicsWorld.hpp"

namespace hb {

struct PhysicsWorld::Impl {
  bool ignore[32][32] = {};
};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a > 31 || b > 31) return;
  impl_->ignore[a][b] = impl_->ignore[b][a] = ignore;
}
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || b < 0 || a > 31 || b > 31) return false;
  return impl_->ignore[a][b];
}
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchContacts() {}
void PhysicsWorld::FlushRemovals() {}
void PhysicsWorld::AddBody(Rigidbody2D&) {}
void PhysicsWorld::RemoveBody(Rigidbody2D&) {}
void PhysicsWorld::AddCollider(Collider2D&) {}
void PhysicsWorld::RemoveCollider(Collider2D&) {}
void PhysicsWorld::ColliderStateChanged(Collider2D&) {}
std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2) const { return {}; }
std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2, float) const { return {}; }
bool PhysicsWorld::Raycast(Vec2, Vec2, float, RaycastHit&, bool) const { return false; }
size_t PhysicsWorld::BodyCount() const { return 0; }

}  // namespace hb
