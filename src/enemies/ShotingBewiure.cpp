#include "enemies/ShotingBewiure.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace hb {

void ShotingBewiure::Describe(ComponentInfo<ShotingBewiure>& info) {
  info.field("Cam", &ShotingBewiure::Cam)
      .field("body", &ShotingBewiure::body)
      .field("Speed", &ShotingBewiure::Speed)
      .field("movement", &ShotingBewiure::movement)
      .field("mousepos", &ShotingBewiure::mousepos);
}

void ShotingBewiure::Start() {
  if (!Cam) Cam = FindObjectOfType<FollowCamera>();
  if (!body) body = GetComponent<Rigidbody2D>();
}

void ShotingBewiure::Update() {
  const Input& in = Engine::Current().input();
  Vec2 screen =
      in.TouchCount() > 0 ? in.GetTouch(in.TouchCount() - 1).position : in.MousePosition();
  // Without a camera there is no world to convert into: the pointer stays where it was.
  if (FollowCamera* cam = Cam.Get())
    mousepos = RectTransformUtility::ScreenToWorldPoint(cam, screen);
}

void ShotingBewiure::FixedUpdate() {
  Rigidbody2D* rb = body.Get();
  if (!rb) return;
  Vec2 from = rb->Position();
  float angle = std::atan2(mousepos.y - from.y, mousepos.x - from.x) * mathf::kRad2Deg - 90.0f;
  // The body's rotation is its object's; the next physics step takes it up.
  rb->transform().SetRotation(angle);
}

}  // namespace hb
