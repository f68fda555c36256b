#pragma once
#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/math/Vec2.hpp"

namespace hb {

class Scene;
class Collider2D;
class Rigidbody2D;

/// The scene's Box2D world with our contact rules: layers that never collide, triggers for
/// any pair of body kinds, and contacts buffered during a step and dispatched after it
/// (begin, stay once per step, end). Bodies are created and destroyed only outside the step.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();

  /// Pairs of layers that never collide (triggers too).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  void Step(float dt);
  void DispatchContacts();
  /// Destroys the bodies of removed colliders and bodies (end of frame).
  void FlushRemovals();

  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  /// The collider's enabled state or its object's active state changed.
  void ColliderStateChanged(Collider2D& c);

  // Queries.
  std::vector<Collider2D*> OverlapPoint(Vec2 p) const;
  std::vector<Collider2D*> OverlapCircle(Vec2 centre, float radius) const;
  struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
  };
  /// The nearest solid (or, with triggers, any) collider along a ray.
  bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit& hit,
               bool hitTriggers = false) const;

  size_t BodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hb
