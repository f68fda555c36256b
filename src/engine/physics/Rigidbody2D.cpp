#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/data/FieldChecks.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/ProjectileSweep.hpp"

namespace hb {

void Rigidbody2D::Describe(ComponentInfo<Rigidbody2D>& info) {
  info.field("bodyType", &Rigidbody2D::bodyType,
             &FieldChecks::Option<BodyType, BodyType::Dynamic, BodyType::Static>)
      .field("mass", &Rigidbody2D::mass, &FieldChecks::NonNegative)
      .field("linearDrag", &Rigidbody2D::linearDrag)
      .field("angularDrag", &Rigidbody2D::angularDrag)
      .field("constraints", &Rigidbody2D::constraints)
      .field("isBullet", &Rigidbody2D::isBullet)
      .field("projectile", &Rigidbody2D::projectile);
}

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->ForgetBody(*this);
}

namespace {
/// A NaN or infinite value from game code would poison the whole Box2D world: refuse it.
bool Usable(Vec2 v, const Rigidbody2D& rb, const char* what) {
  if (b2c::Finite(v)) return true;
  Log::WarnOnce(std::string("Rigidbody2D.nan.") + what, "Rigidbody2D on ", rb.gameObject().Path(),
                ": ", what, " is not a finite number (ignored)");
  return false;
}
}  // namespace

Vec2 Rigidbody2D::Velocity() const {
  if (bodyType == BodyType::Static) return {};
  return body_ && !velocityDirty_ ? b2c::FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Usable(v, *this, "velocity")) return;
  if (constraints & kFreezePositionX) v.x = 0;
  if (constraints & kFreezePositionY) v.y = 0;
  pendingVelocity_ = v;
  // A projectile's body is only read by its next step: the velocity waits there (shots set
  // theirs every frame).
  if (body_ && body_->GetType() != b2_staticBody && !ProjectileSweep::Swept(*this)) {
    body_->SetLinearVelocity(b2c::ToB2(v));
    velocityDirty_ = false;
  } else {
    velocityDirty_ = true;  // applied once the body exists (or becomes movable)
  }
}

float Rigidbody2D::AngularVelocity() const {
  if (bodyType == BodyType::Static) return 0;
  float rad =
      body_ && !angularVelocityDirty_ ? body_->GetAngularVelocity() : pendingAngularVelocity_;
  return rad * mathf::kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!b2c::Finite(degreesPerSecond)) return;
  float rad = (constraints & kFreezeRotation) ? 0.0f : degreesPerSecond * mathf::kDeg2Rad;
  pendingAngularVelocity_ = rad;
  if (body_ && body_->GetType() != b2_staticBody) {
    body_->SetAngularVelocity(rad);
    angularVelocityDirty_ = false;
  } else {
    angularVelocityDirty_ = true;
  }
}

void Rigidbody2D::AddForce(Vec2 force, bool impulse) {
  if (!Usable(force, *this, "force")) return;
  // A projectile's forces and impulses wait for its next step, after the velocity it was given.
  if (body_ && body_->GetType() == b2_dynamicBody && !ProjectileSweep::Swept(*this)) {
    if (impulse)
      body_->ApplyLinearImpulseToCenter(b2c::ToB2(force), true);
    else
      body_->ApplyForceToCenter(b2c::ToB2(force), true);
  } else if (bodyType == BodyType::Dynamic) {
    (impulse ? pendingImpulse_ : pendingForce_) += force;  // the body comes with the next step
  }
}

void Rigidbody2D::MovePosition(Vec2 position) {
  if (!Usable(position, *this, "MovePosition target")) return;
  hasMoveTarget_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::SweepFrom(Vec2 origin) {
  if (!Usable(origin, *this, "SweepFrom origin")) return;
  sweepFromSet_ = true;
  sweepFrom_ = origin;
}

void Rigidbody2D::SetBodyType(BodyType type) {
  bodyType = type;
}

void Rigidbody2D::SetConstraints(int c) {
  constraints = c;
}

Vec2 Rigidbody2D::Position() const {
  // A transform moved since the last step is where the body will be.
  if (!body_ || transform().ChainVersion() != syncedVersion_) return transform().Position().xy();
  return b2c::FromB2(body_->GetPosition());
}

void Rigidbody2D::OnEnable() {
  scene().physics().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->BodyStateChanged(*this);
}

void Rigidbody2D::OnDestroy() {
  if (world_) world_->RemoveBody(*this);
}

}  // namespace hb
