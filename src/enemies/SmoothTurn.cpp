/*
 * Toward gets the bearing from AimAngle, passes it through Slerp and writes the result back as the
 * head's rotation; no state is kept between calls.
 */
#include "enemies/SmoothTurn.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/time/Time.hpp"

namespace hb {

float SmoothTurn::AimAngle(Vec2 from, Vec2 to, float rotationModifier) {
  return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f - rotationModifier;
}

float SmoothTurn::Slerp(float fromDegrees, float toDegrees, float t) {
  // remainder folds the difference into -180..180, so going from 350 to 10 turns +20 rather than
  // -340.
  float delta = std::remainder(toDegrees - fromDegrees, 360.0f);
  return fromDegrees + delta * std::clamp(t, 0.0f, 1.0f);
}

void SmoothTurn::Toward(Transform& head, Vec2 aimPoint, float rotationModifier,
                        float speedRotation) {
  float target = AimAngle(head.Position().xy(), aimPoint, rotationModifier);
  head.SetRotation(Slerp(head.Rotation(), target, Time::deltaTime() * speedRotation));
}

}  // namespace hb
