#include "engine/physics/FixtureSync.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMatrix.hpp"
#include "engine/physics/Liveness.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace hb {
namespace {

/// Identifies the chain of parents, so a reparented collider looks for its body again.
uint64_t ChainSignature(const Transform& t) {
  uint64_t h = 1469598103934665603ull;
  for (const Transform* p = &t; p; p = p->Parent())
    h = (h ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
  return h;
}

/// Equal up to the float noise that moving a body and writing it back leaves behind.
bool Near(const Affine2& x, const Affine2& y) {
  auto close = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * (1.0f + std::fabs(a)); };
  return close(x.a, y.a) && close(x.b, y.b) && close(x.c, y.c) && close(x.d, y.d) &&
         close(x.tx, y.tx) && close(x.ty, y.ty);
}

bool FramePlacement(const Transform& t, b2Vec2& p, float& angle) {
  Vec2 pos = t.Position().xy();
  float a = t.Rotation() * mathf::kDeg2Rad;
  if (!b2c::Finite(pos) || !b2c::Finite(a)) return false;
  p = b2c::ToB2(pos);
  angle = a;
  return true;
}

}  // namespace

Affine2 FixtureSync::Relative(const Transform& collider, const Transform& frame) {
  // A collider on its body's own top-level object: only its scale lies between them (a
  // mirror included, since a body's angle is its up axis's).
  if (&collider == &frame && !collider.Parent()) {
    Vec3 s = collider.LocalScale();
    return {s.x, 0, 0, s.y, 0, 0};
  }
  Affine2 f = Affine2::Trs(frame.Position().xy(), frame.Rotation(), {1, 1});
  return f.Inverse() * collider.WorldMatrix();
}

void FixtureSync::DestroyFixtures(Collider2D& c) {
  if (c.fixtureBody_)
    for (b2Fixture* f : c.fixtures_) c.fixtureBody_->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.fixtureBody_ && c.boundBody_ && c.fixtureBody_ == c.boundBody_->body_)
    c.boundBody_->massDirty_ = c.boundBody_->reachDirty_ = true;
  c.fixtureBody_ = nullptr;
}

void FixtureSync::Attach(Collider2D& c) {
  // A body coming flags the colliders below it, a body going the colliders on it; otherwise
  // only a new chain of parents can change which body a collider hangs on.
  uint64_t sig = ChainSignature(c.transform());
  if (!c.needsAttach_ && c.chainSignature_ == sig) return;
  c.needsAttach_ = false;
  c.chainSignature_ = sig;
  Rigidbody2D* rb = PhysicsWorld::FindBody(c);
  if (rb == c.boundBody_ && (rb || c.ownBody_)) return;
  DestroyFixtures(c);
  if (c.boundBody_) {
    auto& list = c.boundBody_->attached_;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
  }
  c.boundBody_ = rb;
  if (rb) {
    rb->attached_.push_back(&c);
    if (c.ownBody_) {
      world_.DestroyBody(c.ownBody_);
      c.ownBody_ = nullptr;
    }
  }
  c.needsRebuild_ = true;
}

void FixtureSync::Prepare(Collider2D& c, uint32_t changedLayers) {
  Attach(c);
  const Transform& own = c.transform();
  bool live = Liveness::ColliderLive(c);
  b2Body* target = nullptr;
  const Transform* frame = &own;
  if (c.boundBody_) {
    target = c.boundBody_->body_;  // made by the body pass just before
    frame = &c.boundBody_->transform();
  } else {
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      FramePlacement(own, def.position, def.angle);
      def.enabled = live;
      c.ownBody_ = world_.CreateBody(&def);
      c.builtVersion_ = own.ChainVersion();
      c.needsRebuild_ = true;
    }
    target = c.ownBody_;
  }
  if (!target) return;
  c.bodyKey_ = c.boundBody_ ? static_cast<const void*>(c.boundBody_)
                            : static_cast<const void*>(&c.gameObject());

  key_.clear();
  c.AppendShapeKey(key_);
  key_.push_back(c.offset.x);
  key_.push_back(c.offset.y);
  uint64_t version = own.ChainVersion();
  bool shapeEdited = !c.builtShape_.Equals(key_) || c.isTrigger != c.builtTrigger_;
  if (version != c.builtVersion_ || shapeEdited || c.needsRebuild_ || c.fixtureBody_ != target) {
    if (c.ownBody_ && version != c.builtVersion_) {
      b2Vec2 p;
      float a;
      if (FramePlacement(own, p, a)) c.ownBody_->SetTransform(p, a);
    }
    c.builtVersion_ = version;
    Affine2 placement = Relative(own, *frame);
    if (shapeEdited || c.needsRebuild_ || c.fixtureBody_ != target ||
        !Near(placement, c.builtPlacement_))
      Rebuild(c, *target, placement);
  }

  int layer = c.gameObject().Layer();
  bool layerPairsChanged = LayerMatrix::Valid(layer) && (changedLayers & (1u << layer));
  if (live != c.stepLive_ || layer != c.builtLayer_ || layerPairsChanged) {
    c.stepLive_ = live;
    c.builtLayer_ = layer;
    if (c.ownBody_ && c.ownBody_->IsEnabled() != live) c.ownBody_->SetEnabled(live);
    for (b2Fixture* f : c.fixtures_) f->Refilter();
  }
}

void FixtureSync::Rebuild(Collider2D& c, b2Body& target, const Affine2& placement) {
  DestroyFixtures(c);
  ShapeBuilder::Build(c, placement, shapes_);
  b2FixtureDef def;
  // Triggers add no mass; walls and bodies slide along each other (top-down: no friction).
  def.density = c.isTrigger ? 0.0f : 1.0f;
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const b2PolygonShape& s : shapes_.polygons) {
    def.shape = &s;
    c.fixtures_.push_back(target.CreateFixture(&def));
  }
  if (shapes_.hasCircle) {
    def.shape = &shapes_.circle;
    c.fixtures_.push_back(target.CreateFixture(&def));
  }
  c.fixtureBody_ = &target;
  c.builtPlacement_ = placement;
  c.builtShape_.Assign(key_);
  c.builtTrigger_ = c.isTrigger;
  c.needsRebuild_ = false;
  if (c.boundBody_) c.boundBody_->massDirty_ = c.boundBody_->reachDirty_ = true;
  // Box2D does not wake a body for a new fixture; sleeping is off, but stay explicit.
  if (target.GetType() != b2_staticBody) target.SetAwake(true);
}

}  // namespace hb
