#include "engine/physics/BodySync.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Liveness.hpp"
#include "engine/physics/ProjectileSweep.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace hb {
namespace {

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

/// A damping must be a finite number of zero or more (Box2D asserts on anything else).
float Damping(float d) {
  return b2c::Finite(d) ? std::max(0.0f, d) : 0.0f;
}

/// The transform's world placement as a body placement (the angle of its up axis, so a
/// mirrored object keeps its angle and the mirror goes into the shapes).
bool Placement(const Rigidbody2D& rb, b2Vec2& position, float& angle) {
  const Transform& t = rb.transform();
  Vec2 p = t.Position().xy();
  float a = t.Rotation() * mathf::kDeg2Rad;
  if (!b2c::Finite(p) || !b2c::Finite(a)) {
    Log::WarnOnce("Rigidbody2D.placement:" + rb.gameObject().Path(), "Rigidbody2D on ",
                  rb.gameObject().Path(), ": the transform is not finite; the body stays put");
    return false;
  }
  position = b2c::ToB2(p);
  angle = a;
  return true;
}

}  // namespace

void BodySync::Release(Rigidbody2D& rb) {
  b2Body& old = *rb.body_;
  // Its velocities wait for the new body, made from the fields where the transform is.
  if (!rb.velocityDirty_) rb.pendingVelocity_ = b2c::FromB2(old.GetLinearVelocity());
  if (!rb.angularVelocityDirty_) rb.pendingAngularVelocity_ = old.GetAngularVelocity();
  rb.velocityDirty_ = rb.angularVelocityDirty_ = true;
  // The fixtures go down with the old body; the colliders build them again on the new one.
  for (Collider2D* c : rb.attached_) {
    for (b2Fixture* f : c->fixtures_) f->GetUserData().pointer = 0;
    c->fixtures_.clear();
    c->fixtureBody_ = nullptr;
    c->needsRebuild_ = true;
  }
  old.GetUserData().pointer = 0;
  old.GetWorld()->DestroyBody(&old);
  rb.body_ = nullptr;
}

void BodySync::Prepare(b2World& simulated, b2World& held, Rigidbody2D& rb, float dt) {
  bool live = Liveness::BodyLive(rb);
  rb.stepLive_ = live;
  const Transform& tr = rb.transform();
  b2World& world = ProjectileSweep::Swept(rb) ? held : simulated;
  if (rb.body_ && rb.body_->GetWorld() != &world) Release(rb);
  if (!rb.body_) {
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    if (!Placement(rb, def.position, def.angle)) def.position.SetZero();
    def.fixedRotation = (rb.constraints & kFreezeRotation) != 0;
    def.bullet = rb.isBullet;
    def.linearDamping = Damping(rb.linearDrag);
    def.angularDamping = Damping(rb.angularDrag);
    def.enabled = live && !ProjectileSweep::Swept(rb);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world.CreateBody(&def);
    rb.appliedType_ = rb.bodyType;
    rb.appliedConstraints_ = rb.constraints;
    rb.appliedBullet_ = rb.isBullet;
    rb.appliedLinearDrag_ = rb.linearDrag;
    rb.appliedAngularDrag_ = rb.angularDrag;
    rb.syncedVersion_ = tr.ChainVersion();
    rb.syncedPosition_ = b2c::FromB2(def.position);
    rb.syncedAngle_ = def.angle;
    rb.massDirty_ = rb.reachDirty_ = true;
  }
  b2Body& b = *rb.body_;
  if (rb.bodyType != rb.appliedType_) {
    b.SetType(ToB2(rb.bodyType));
    rb.appliedType_ = rb.bodyType;
    rb.massDirty_ = true;
  }
  if ((rb.constraints ^ rb.appliedConstraints_) & kFreezeRotation) {
    b.SetFixedRotation((rb.constraints & kFreezeRotation) != 0);
    rb.massDirty_ = true;
  }
  rb.appliedConstraints_ = rb.constraints;
  if (rb.isBullet != rb.appliedBullet_) b.SetBullet(rb.appliedBullet_ = rb.isBullet);
  if (rb.linearDrag != rb.appliedLinearDrag_)
    b.SetLinearDamping(Damping(rb.appliedLinearDrag_ = rb.linearDrag));
  if (rb.angularDrag != rb.appliedAngularDrag_)
    b.SetAngularDamping(Damping(rb.appliedAngularDrag_ = rb.angularDrag));
  if (rb.mass != rb.appliedMass_) rb.massDirty_ = true;
  // A projectile's body never enters Box2D's simulation: the sweep moves it.
  bool stepped = live && !ProjectileSweep::Swept(rb);
  if (b.IsEnabled() != stepped) b.SetEnabled(stepped);

  // Moving a transform moves its body; a transform nobody touched is skipped.
  uint64_t version = tr.ChainVersion();
  if (version != rb.syncedVersion_) {
    b2Vec2 p;
    float a;
    if (Placement(rb, p, a)) {
      b.SetTransform(p, a);
      rb.syncedPosition_ = b2c::FromB2(p);
      rb.syncedAngle_ = a;
    }
    rb.syncedVersion_ = version;
  }

  bool movable = b.GetType() != b2_staticBody;
  if (rb.velocityDirty_ && movable) {
    b.SetLinearVelocity(b2c::ToB2(rb.pendingVelocity_));
    rb.velocityDirty_ = false;
  }
  if (rb.angularVelocityDirty_ && movable) {
    b.SetAngularVelocity(rb.pendingAngularVelocity_);
    rb.angularVelocityDirty_ = false;
  }
  if (rb.hasMoveTarget_ && live) {
    rb.hasMoveTarget_ = false;
    if (!movable) {
      // A static body has no velocity: it is placed there, and its transform with it.
      b.SetTransform(b2c::ToB2(rb.moveTarget_), b.GetAngle());
      Transform& t = rb.transform();
      t.SetPosition({rb.moveTarget_, t.Position().z});
      rb.syncedPosition_ = rb.moveTarget_;
      rb.syncedVersion_ = t.ChainVersion();
    } else if (dt > 0) {
      Vec2 delta = rb.moveTarget_ - b2c::FromB2(b.GetPosition());
      if (delta.Magnitude() < 0.95f * b2_maxTranslation) {
        rb.velocityBeforeMove_ = b2c::FromB2(b.GetLinearVelocity());
        b.SetLinearVelocity(b2c::ToB2(delta / dt));
        rb.moving_ = true;
      } else {
        // Box2D moves nothing farther than b2_maxTranslation in one step: a jump that long
        // is a teleport (what it meets on the way is not pushed).
        b.SetTransform(b2c::ToB2(rb.moveTarget_), b.GetAngle());
      }
    }
  }
}

void BodySync::Ready(Rigidbody2D& rb, float dt) {
  if (!rb.body_) return;
  b2Body& b = *rb.body_;
  if (rb.massDirty_ || rb.mass != rb.appliedMass_) ApplyMass(rb);
  // Forces and impulses wait for the mass: Box2D drops an impulse on a body without one.
  if (b.GetType() == b2_dynamicBody && ProjectileSweep::Swept(rb)) {
    // Box2D only integrates the forces of bodies it moves: a projectile's go into its velocity.
    Vec2 push = dt * rb.pendingForce_ + rb.pendingImpulse_;
    float inverse = b.GetMass() > 0 ? 1.0f / b.GetMass() : 0.0f;
    if (push.SqrMagnitude() > 0)
      b.SetLinearVelocity(b.GetLinearVelocity() + inverse * b2c::ToB2(push));
  } else if (b.GetType() == b2_dynamicBody) {
    if (rb.pendingForce_.SqrMagnitude() > 0)
      b.ApplyForceToCenter(b2c::ToB2(rb.pendingForce_), true);
    if (rb.pendingImpulse_.SqrMagnitude() > 0)
      b.ApplyLinearImpulseToCenter(b2c::ToB2(rb.pendingImpulse_), true);
  }
  rb.pendingForce_ = rb.pendingImpulse_ = {};
  if (b.GetType() != b2_staticBody && (rb.constraints & (kFreezePositionX | kFreezePositionY))) {
    b2Vec2 v = b.GetLinearVelocity();
    if (rb.constraints & kFreezePositionX) v.x = 0;
    if (rb.constraints & kFreezePositionY) v.y = 0;
    b.SetLinearVelocity(v);
  }
  rb.stepStart_ = b2c::FromB2(b.GetPosition());
}

void BodySync::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty_ = false;
  rb.appliedMass_ = rb.mass;
  b2Body& b = *rb.body_;
  if (b.GetType() != b2_dynamicBody) return;
  b.ResetMassData();  // from the solid fixtures' areas (density 1)
  b2MassData md;
  b.GetMassData(&md);
  float m = b2c::Finite(rb.mass) && rb.mass > 0 ? rb.mass : 1.0f;
  float cc = b2Dot(md.center, md.center);
  if (md.mass > 0 && md.I > 0) {
    // Scale the inertia with the mass; Box2D takes the inertia about the body origin.
    float centroidal = (md.I - md.mass * cc) * (m / md.mass);
    md.I = m * cc + centroidal;
    // Box2D asserts that what remains about the centre is positive; a body whose inertia
    // rounds away simply does not turn.
    if (!(md.I - m * cc > 0.0f)) md.I = 0;
  } else {
    md.I = 0;
  }
  if (md.mass <= 0) md.center.SetZero();
  md.mass = m;
  b.SetMassData(&md);
}

void BodySync::Finish(Rigidbody2D& rb) {
  if (!rb.body_ || !rb.stepLive_) return;
  b2Body& b = *rb.body_;
  if (b.GetType() == b2_staticBody) return;
  if (rb.moving_) {
    b.SetLinearVelocity(b2c::ToB2(rb.velocityBeforeMove_));
    rb.moving_ = false;
  }
  if (rb.constraints & (kFreezePositionX | kFreezePositionY)) {
    b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
    if (rb.constraints & kFreezePositionX) p.x = rb.stepStart_.x, v.x = 0;
    if (rb.constraints & kFreezePositionY) p.y = rb.stepStart_.y, v.y = 0;
    if (p.x != b.GetPosition().x || p.y != b.GetPosition().y) b.SetTransform(p, b.GetAngle());
    b.SetLinearVelocity(v);
  }
  Vec2 p = b2c::FromB2(b.GetPosition());
  float a = b.GetAngle();
  Transform& t = rb.transform();
  if (p != rb.syncedPosition_) t.SetPosition({p, t.Position().z});
  if (a != rb.syncedAngle_ && !(rb.constraints & kFreezeRotation))
    t.SetRotation(a * mathf::kRad2Deg);
  rb.syncedPosition_ = p;
  rb.syncedAngle_ = a;
  rb.syncedVersion_ = t.ChainVersion();
}

}  // namespace hb
