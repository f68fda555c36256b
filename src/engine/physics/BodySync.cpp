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
  b2Body& old = *rb.body;
  // Its velocities wait for the new body, made from the fields where the transform is.
  if (!rb.velocityDirty) rb.pendingVelocity = b2c::FromB2(old.GetLinearVelocity());
  if (!rb.angularVelocityDirty) rb.pendingAngularVelocity = old.GetAngularVelocity();
  rb.velocityDirty = rb.angularVelocityDirty = true;
  // The fixtures go down with the old body; the colliders build them again on the new one.
  for (Collider2D* c : rb.attached) {
    for (b2Fixture* f : c->fixtures) f->GetUserData().pointer = 0;
    c->fixtures.clear();
    c->fixtureBody = nullptr;
    c->needsRebuild = true;
  }
  old.GetUserData().pointer = 0;
  old.GetWorld()->DestroyBody(&old);
  rb.body = nullptr;
}

void BodySync::Prepare(b2World& simulated, b2World& held, Rigidbody2D& rb, float dt) {
  bool live = Liveness::BodyLive(rb);
  rb.live = live;
  const Transform& tr = rb.transform();
  b2World& world = ProjectileSweep::Swept(rb) ? held : simulated;
  if (rb.body && rb.body->GetWorld() != &world) Release(rb);
  if (!rb.body) {
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    if (!Placement(rb, def.position, def.angle)) def.position.SetZero();
    def.fixedRotation = (rb.constraints & kFreezeRotation) != 0;
    def.bullet = rb.isBullet;
    def.linearDamping = Damping(rb.linearDrag);
    def.angularDamping = Damping(rb.angularDrag);
    def.enabled = live && !ProjectileSweep::Swept(rb);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body = world.CreateBody(&def);
    rb.appliedType = rb.bodyType;
    rb.appliedConstraints = rb.constraints;
    rb.appliedBullet = rb.isBullet;
    rb.appliedLinearDrag = rb.linearDrag;
    rb.appliedAngularDrag = rb.angularDrag;
    rb.syncedVersion = tr.ChainVersion();
    rb.syncedPosition = b2c::FromB2(def.position);
    rb.syncedAngle = def.angle;
    rb.massDirty = rb.reachDirty = true;
  }
  b2Body& b = *rb.body;
  if (rb.bodyType != rb.appliedType) {
    b.SetType(ToB2(rb.bodyType));
    rb.appliedType = rb.bodyType;
    rb.massDirty = true;
  }
  if ((rb.constraints ^ rb.appliedConstraints) & kFreezeRotation) {
    b.SetFixedRotation((rb.constraints & kFreezeRotation) != 0);
    rb.massDirty = true;
  }
  rb.appliedConstraints = rb.constraints;
  if (rb.isBullet != rb.appliedBullet) b.SetBullet(rb.appliedBullet = rb.isBullet);
  if (rb.linearDrag != rb.appliedLinearDrag)
    b.SetLinearDamping(Damping(rb.appliedLinearDrag = rb.linearDrag));
  if (rb.angularDrag != rb.appliedAngularDrag)
    b.SetAngularDamping(Damping(rb.appliedAngularDrag = rb.angularDrag));
  if (rb.mass != rb.appliedMass) rb.massDirty = true;
  // A projectile's body never enters Box2D's simulation: the sweep moves it.
  bool stepped = live && !ProjectileSweep::Swept(rb);
  if (b.IsEnabled() != stepped) b.SetEnabled(stepped);

  // Moving a transform moves its body; a transform nobody touched is skipped.
  uint64_t version = tr.ChainVersion();
  if (version != rb.syncedVersion) {
    b2Vec2 p;
    float a;
    if (Placement(rb, p, a)) {
      b.SetTransform(p, a);
      rb.syncedPosition = b2c::FromB2(p);
      rb.syncedAngle = a;
    }
    rb.syncedVersion = version;
  }

  bool movable = b.GetType() != b2_staticBody;
  if (rb.velocityDirty && movable) {
    b.SetLinearVelocity(b2c::ToB2(rb.pendingVelocity));
    rb.velocityDirty = false;
  }
  if (rb.angularVelocityDirty && movable) {
    b.SetAngularVelocity(rb.pendingAngularVelocity);
    rb.angularVelocityDirty = false;
  }
  if (rb.hasMoveTarget && live) {
    rb.hasMoveTarget = false;
    if (!movable) {
      // A static body has no velocity: it is placed there, and its transform with it.
      b.SetTransform(b2c::ToB2(rb.moveTarget), b.GetAngle());
      Transform& t = rb.transform();
      t.SetPosition({rb.moveTarget, t.Position().z});
      rb.syncedPosition = rb.moveTarget;
      rb.syncedVersion = t.ChainVersion();
    } else if (dt > 0) {
      Vec2 delta = rb.moveTarget - b2c::FromB2(b.GetPosition());
      if (delta.Magnitude() < 0.95f * b2_maxTranslation) {
        rb.velocityBeforeMove = b2c::FromB2(b.GetLinearVelocity());
        b.SetLinearVelocity(b2c::ToB2(delta / dt));
        rb.moving = true;
      } else {
        // Box2D moves nothing farther than b2_maxTranslation in one step: a jump that long
        // is a teleport (what it meets on the way is not pushed).
        b.SetTransform(b2c::ToB2(rb.moveTarget), b.GetAngle());
      }
    }
  }
}

void BodySync::Ready(Rigidbody2D& rb, float dt) {
  if (!rb.body) return;
  b2Body& b = *rb.body;
  if (rb.massDirty || rb.mass != rb.appliedMass) ApplyMass(rb);
  // Forces and impulses wait for the mass: Box2D drops an impulse on a body without one.
  if (b.GetType() == b2_dynamicBody && ProjectileSweep::Swept(rb)) {
    // Box2D only integrates the forces of bodies it moves: a projectile's go into its velocity.
    Vec2 push = dt * rb.pendingForce + rb.pendingImpulse;
    float inverse = b.GetMass() > 0 ? 1.0f / b.GetMass() : 0.0f;
    if (push.SqrMagnitude() > 0)
      b.SetLinearVelocity(b.GetLinearVelocity() + inverse * b2c::ToB2(push));
  } else if (b.GetType() == b2_dynamicBody) {
    if (rb.pendingForce.SqrMagnitude() > 0) b.ApplyForceToCenter(b2c::ToB2(rb.pendingForce), true);
    if (rb.pendingImpulse.SqrMagnitude() > 0)
      b.ApplyLinearImpulseToCenter(b2c::ToB2(rb.pendingImpulse), true);
  }
  rb.pendingForce = rb.pendingImpulse = {};
  if (b.GetType() != b2_staticBody && (rb.constraints & (kFreezePositionX | kFreezePositionY))) {
    b2Vec2 v = b.GetLinearVelocity();
    if (rb.constraints & kFreezePositionX) v.x = 0;
    if (rb.constraints & kFreezePositionY) v.y = 0;
    b.SetLinearVelocity(v);
  }
  rb.stepStart = b2c::FromB2(b.GetPosition());
}

void BodySync::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty = false;
  rb.appliedMass = rb.mass;
  b2Body& b = *rb.body;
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
  if (!rb.body || !rb.live) return;
  b2Body& b = *rb.body;
  if (b.GetType() == b2_staticBody) return;
  if (rb.moving) {
    b.SetLinearVelocity(b2c::ToB2(rb.velocityBeforeMove));
    rb.moving = false;
  }
  if (rb.constraints & (kFreezePositionX | kFreezePositionY)) {
    b2Vec2 p = b.GetPosition(), v = b.GetLinearVelocity();
    if (rb.constraints & kFreezePositionX) p.x = rb.stepStart.x, v.x = 0;
    if (rb.constraints & kFreezePositionY) p.y = rb.stepStart.y, v.y = 0;
    if (p.x != b.GetPosition().x || p.y != b.GetPosition().y) b.SetTransform(p, b.GetAngle());
    b.SetLinearVelocity(v);
  }
  Vec2 p = b2c::FromB2(b.GetPosition());
  float a = b.GetAngle();
  Transform& t = rb.transform();
  if (p != rb.syncedPosition) t.SetPosition({p, t.Position().z});
  if (a != rb.syncedAngle && !(rb.constraints & kFreezeRotation))
    t.SetRotation(a * mathf::kRad2Deg);
  rb.syncedPosition = p;
  rb.syncedAngle = a;
  rb.syncedVersion = t.ChainVersion();
}

}  // namespace hb
