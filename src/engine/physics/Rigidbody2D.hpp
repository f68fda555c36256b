#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"

class b2Body;

namespace hb {

template <class T>
class ComponentInfo;
class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Position and rotation constraints, combinable.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

/// A physics body. Top-down: no gravity. Moving the transform moves the body; a dynamic (or
/// kinematic) body writes its simulated placement back to the transform after each step.
/// Fields may be changed at any time; the next physics step applies them.
class Rigidbody2D final : public Component {
 public:
  static void Describe(ComponentInfo<Rigidbody2D>& info);
  ~Rigidbody2D() override;

  BodyType bodyType = BodyType::Dynamic;
  float mass = 1.0f;  // whatever the colliders' areas; zero or less counts as 1
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  int constraints = kConstraintsNone;
  bool isBullet = false;  // continuous collision for fast bodies
  /// A shot: a dynamic body moved by casting its shapes along its path instead of by Box2D
  /// (thousands stay cheap). It stops at walls and bodies and enters zones like any body, but
  /// pushes nothing, is pushed by nothing and never touches another projectile.
  bool projectile = false;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  /// A force (applied over the next step) or an impulse (a change of momentum at once).
  void AddForce(Vec2 force, bool impulse = false);
  /// Moves to a position over the next physics step (kinematic bodies push what they meet):
  /// the body gets the velocity that reaches it in one step, and its own velocity back after.
  void MovePosition(Vec2 position);
  void SetBodyType(BodyType type);
  void SetConstraints(int c);
  /// Where the body is: as of the last step, or the transform's position if that was moved
  /// since.
  Vec2 Position() const;
  /// For a projectile placed ahead of where it is fired from (a muzzle ahead of the grip): its
  /// next move starts at `origin` and runs through where it was placed, so what stands between
  /// (a wall the muzzle reaches into or past, an enemy at point-blank) is what it hits. Only
  /// the next move; a body that is not a projectile ignores it.
  void SweepFrom(Vec2 origin);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Kept by the physics world and its helpers; nothing else reads or writes them.
  friend class PhysicsWorld;
  friend class BodySync;
  friend class FixtureSync;
  friend class ProjectileSweep;
  b2Body* body_ = nullptr;
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
  Vec2 pendingVelocity_;
  bool velocityDirty_ = false;
  PhysicsWorld* world_ = nullptr;  // the world it is registered with (cleared when that goes)
  bool registered_ = false;
  uint32_t slot_ = 0;      // index in the world's list
  bool stepLive_ = false;  // simulated this step: enabled, shown and not being removed
  float pendingAngularVelocity_ = 0.0f;  // radians per second
  bool angularVelocityDirty_ = false;
  Vec2 pendingForce_;
  Vec2 pendingImpulse_;
  bool moving_ = false;  // a MovePosition velocity is on for this step
  Vec2 velocityBeforeMove_;
  Vec2 stepStart_;                  // position after the pre-step sync (frozen axes go back to it)
  uint64_t syncedVersion_ = ~0ull;  // the transform's ChainVersion the body last matched
  Vec2 syncedPosition_;
  float syncedAngle_ = 0.0f;  // radians
  bool massDirty_ = true;
  // How far its shapes reach from its origin, for a projectile's sweep to know where to look
  // without reading them; worked out again when its fixtures change.
  float reach_ = 0.0f;
  bool reachDirty_ = true;
  // Where its next sweep starts, when that is not where it stands (SweepFrom).
  bool sweepFromSet_ = false;
  Vec2 sweepFrom_;
  // What the body was last given, so an edited field is applied once.
  BodyType appliedType_ = BodyType::Dynamic;
  float appliedMass_ = -1.0f;
  float appliedLinearDrag_ = -1.0f;
  float appliedAngularDrag_ = -1.0f;
  int appliedConstraints_ = -1;
  bool appliedBullet_ = false;
  std::vector<Collider2D*> attached_;  // colliders whose fixtures hang on this body
};

}  // namespace hb
