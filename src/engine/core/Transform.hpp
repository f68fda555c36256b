#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Affine2.hpp"
#include "engine/math/Vec3.hpp"

namespace hb {

class GameObject;

/// Position (x, y, z), rotation about z in degrees and scale of an object, relative to its
/// parent. World values are computed through the parent chain; a negative scale mirrors.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  /// Moves in world space by a delta, keeping z.
  void Translate(Vec2 delta);
  /// The world turn in degrees: the local turns of the chain added up. Scales, mirrors included,
  /// do not change it (the world matrix still mirrors what is drawn).
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;
  /// The directions of the world turn: where a shot placed with this rotation flies.
  Vec2 Right() const;
  Vec2 Up() const;

  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  Transform* Parent() const { return parent_; }
  /// Reparents; with worldPositionStays the object keeps its world placement.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t ChildCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  const std::vector<Transform*>& Children() const { return children_; }
  /// Finds a descendant by a path of names separated by '/', e.g. "Canvas/Bar".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  /// Grows on every change of this transform or of an ancestor (the sum of their own counts),
  /// so the physics world can skip bodies that did not move.
  uint64_t ChainVersion() const {
    uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_) v += t->version_;
    return v;
  }

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  mutable float rightFor_ = 0.0f;  // the world rotation right_ was worked out for
  mutable Vec2 right_{1.0f, 0.0f};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 0;
};

}  // namespace hb
