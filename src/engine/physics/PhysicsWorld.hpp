#pragma once
#include <cstddef>
#include <cstdint>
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
/// Box2D sees only solid pairs; triggers are found by our own pass after each step, and one
/// tracker turns "touching now" against "touching before" into the events. See docs/physics.md.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  /// Drops everything without calling into game code.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Pairs of layers that never collide (triggers too). Contacts in progress between them end
  /// at the next step.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  /// Brings bodies and fixtures up to date with the transforms and fields, steps Box2D,
  /// writes moved bodies back to their transforms and buffers the contact events.
  void Step(float dt);
  /// Delivers the events buffered by the last step, in the order they arose.
  void DispatchContacts();
  /// Destroys the bodies of removed colliders and bodies (end of frame).
  void FlushRemovals();

  void AddBody(Rigidbody2D& rb);
  /// Removal (its OnDestroy): the colliders on it move to another body before the next step.
  void RemoveBody(Rigidbody2D& rb);
  /// The body was enabled, disabled, shown or hidden.
  void BodyStateChanged(Rigidbody2D& rb);
  void AddCollider(Collider2D& c);
  /// Removal (its OnDestroy): each contact in progress ends at once for the other side.
  void RemoveCollider(Collider2D& c);
  /// The collider's enabled state or its object's active state changed.
  void ColliderStateChanged(Collider2D& c);
  /// Like the removals but silent: for components that go without OnDestroy (the scene
  /// being dropped).
  void ForgetBody(Rigidbody2D& rb);
  void ForgetCollider(Collider2D& c);

  // Queries: they see enabled colliders on shown objects, placed as of the last step, and
  // return them in registration order.
  /// Every collider (triggers included) containing the point.
  std::vector<Collider2D*> OverlapPoint(Vec2 p) const;
  /// Every collider (triggers included) overlapping the circle.
  std::vector<Collider2D*> OverlapCircle(Vec2 centre, float radius) const;
  struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
  };
  /// The nearest solid (or, with triggers, any) collider along a ray. A ray that starts
  /// inside a shape does not hit that shape.
  bool Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit& hit,
               bool hitTriggers = false) const;

  /// Box2D bodies that exist now (own static bodies of colliders included).
  size_t BodyCount() const;
  /// Contacts in progress (trigger and solid pairs), for tests and diagnostics.
  size_t ContactCount() const;

  /// The nearest Rigidbody2D on the collider's object or an ancestor that is registered.
  static Rigidbody2D* FindBody(const Collider2D& c);

 private:
  /// Logs, once a second at most, the pairs the contact caps refused.
  void ReportCaps();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hb
