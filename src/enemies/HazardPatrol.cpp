/*
 * Stores progress as a fraction of the travel vector and rebuilds the position from the start
 * point on each move, while the spin runs on its own, even during a pause.
 */
#include "enemies/HazardPatrol.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Time.hpp"

namespace hb {

void HazardPatrol::Describe(ComponentInfo<HazardPatrol>& info) {
  info.field("travel", &HazardPatrol::travel)
      .field("speed", &HazardPatrol::speed)
      .field("pause", &HazardPatrol::pause)
      .field("spin", &HazardPatrol::spin);
}

void HazardPatrol::Start() {
  start_ = transform().Position().xy();
}

void HazardPatrol::Update() {
  float dt = Time::deltaTime();
  if (spin != 0) transform().SetLocalRotation(transform().LocalRotation() + spin * dt);
  float length = travel.Magnitude();
  if (length <= 0 || speed <= 0) return;
  if (waiting_ > 0) {
    waiting_ -= dt;
    return;
  }
  // Dividing by the length turns units into a fraction: speed 2 over 3 units for 0.03 s adds 0.02.
  along_ += direction_ * speed * dt / length;
  if (along_ >= 1 || along_ <= 0) {
    // Without the clamp an overshoot could still lie outside on the next step and reverse the
    // direction again.
    along_ = std::clamp(along_, 0.0f, 1.0f);
    direction_ = -direction_;
    waiting_ = pause;
  }
  Vec3 p = transform().Position();
  Vec2 at = start_ + travel * along_;
  transform().SetPosition({at, p.z});
}

}  // namespace hb
