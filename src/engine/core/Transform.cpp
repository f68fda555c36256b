#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"

namespace hb {

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  ++version_;
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  ++version_;
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  ++version_;
}

Affine2 Transform::LocalMatrix() const {
  return Affine2::Trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine2 Transform::WorldMatrix() const {
  if (!parent_) return LocalMatrix();
  // A mirrored parent mirrors where its children sit, not which way they turn (see Rotation):
  // under a mirror a child's turn is laid the other way round, so a weapon turned to aim down
  // and to the left points down and to the left on screen, its muzzle with it.
  Affine2 up = parent_->WorldMatrix();
  float turn = up.Det() < 0 ? -localRotation_ : localRotation_;
  return up * Affine2::Trs(localPosition_.xy(), turn, {localScale_.x, localScale_.y});
}

Vec3 Transform::Position() const {
  float z = localPosition_.z;
  for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
  if (!parent_) return localPosition_;
  Vec2 w = parent_->WorldMatrix().Apply(localPosition_.xy());
  return {w, z};
}

void Transform::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    ++version_;
    return;
  }
  float pz = parent_->Position().z;
  Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.xy());
  localPosition_ = {local, world.z - pz};
  ++version_;
}

void Transform::Translate(Vec2 delta) {
  Vec3 p = Position();
  SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

float Transform::Rotation() const {
  // Turns add up the chain whatever the scales: a mirrored parent does not turn its children
  // round, so a muzzle's rotation under a character facing left still says where it aims.
  float r = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f);
  ++version_;
}

Vec3 Transform::LossyScale() const {
  Vec2 s = WorldMatrix().Scale();
  float z = localScale_.z;
  for (const Transform* p = parent_; p; p = p->parent_) z *= p->localScale_.z;
  return {s.x, s.y, z};
}

Vec2 Transform::Right() const {
  // Shots ask for their heading every frame and almost never turn: the last answer is kept.
  float degrees = Rotation();
  if (degrees != rightFor_) {
    float r = degrees * mathf::kDeg2Rad;
    right_ = {std::cos(r), std::sin(r)};
    rightFor_ = degrees;
  }
  return right_;
}

Vec2 Transform::Up() const {
  Vec2 r = Right();
  return {-r.y, r.x};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  Vec3 pos = Position();
  float rot = Rotation();
  Vec3 scale = LossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  // A new parent changes the chain, so make sure the sum cannot come out the same.
  version_ += 1000003;
  owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->owner_.Name() == part) {
        next = c;
        break;
      }
    }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

}  // namespace hb
