#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class FollowCamera;
class Rigidbody2D;

/// Turns a body to face the pointer (the last touch, or the mouse): the drawn "up" of the body
/// points at it.
class ShotingBewiure : public Component {
 public:
  static void Describe(ComponentInfo<ShotingBewiure>& info);

  Handle<FollowCamera> Cam;
  Handle<Rigidbody2D> body;
  float Speed = 5.0f;  // kept for the templates; nothing reads it
  Vec2 movement;       // kept for the templates; nothing reads it
  /// The pointer in world coordinates, refreshed every frame.
  Vec2 mousepos;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace hb
