#pragma once
#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"

class b2Body;

namespace hb {

template <class T>
class ComponentInfo;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Position and rotation constraints, combinable.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

/// A physics body. Top-down: no gravity. Moving the transform moves the body; a dynamic body
/// writes its simulated placement back to the transform after each step.
class Rigidbody2D : public Component {
 public:
  static void Describe(ComponentInfo<Rigidbody2D>& info);

  BodyType bodyType = BodyType::Dynamic;
  float mass = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;
  int constraints = kConstraintsNone;
  bool isBullet = false;  // continuous collision for fast bodies

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, bool impulse = false);
  /// Moves to a position over the next physics step (kinematic bodies push what they meet).
  void MovePosition(Vec2 position);
  void SetBodyType(BodyType type);
  void SetConstraints(int c);
  Vec2 Position() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Kept by the physics world.
  b2Body* body = nullptr;
  bool hasMoveTarget = false;
  Vec2 moveTarget;
  Vec2 pendingVelocity;
  bool velocityDirty = false;
};

}  // namespace hb
