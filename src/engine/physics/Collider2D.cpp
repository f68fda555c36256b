/*
 * Ties a collider's life to the physics world and answers point queries from its current
 * transform. Enabling registers it through the scene; the later notices go through world_ and do
 * nothing while that is null.
 */
#include "engine/physics/Collider2D.hpp"

#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace hb {

Collider2D::~Collider2D() {
  if (world_) world_->ForgetCollider(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  return PhysicsWorld::FindBody(*this);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!IsActiveAndEnabled() || !b2c::Finite(worldPoint)) return false;
  ShapeSet shapes;
  // Built afresh with the world matrix, so the shapes are already in world space and are tested
  // under an identity transform.
  ShapeBuilder::Build(*this, transform().WorldMatrix(), shapes);
  b2Transform identity;
  identity.SetIdentity();
  b2Vec2 p = b2c::ToB2(worldPoint);
  for (const b2PolygonShape& s : shapes.polygons)
    if (s.TestPoint(identity, p)) return true;
  return shapes.hasCircle && shapes.circle.TestPoint(identity, p);
}

void Collider2D::OnEnable() {
  scene().physics().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->ColliderStateChanged(*this);
}

void Collider2D::OnDestroy() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider2D::AppendShapeKey(std::vector<float>& out) const {
  for (Vec2 p : LocalPoints()) {
    out.push_back(p.x);
    out.push_back(p.y);
  }
}

const std::vector<std::vector<Vec2>>& Collider2D::ConvexPieces() const {
  // Refilled on each call, so edited points show up, but the next call overwrites what an earlier
  // reference refers to.
  pieces_.assign(1, LocalPoints());
  return pieces_;
}

}  // namespace hb
