#pragma once
#include "engine/math/Vec2.hpp"

namespace hb {

class Transform;

/// The aiming turn shared by enemy fire points, turrets, camera guns and bosses: a head turns
/// toward its aim point by closing a fixed fraction of the remaining angle each frame, so it
/// sweeps smoothly and never snaps.
class SmoothTurn {
 public:
  /// Degrees from `from` toward `to` (0 = +x, counter-clockwise), less `rotationModifier`,
  /// the angle by which the sprite's drawn direction differs from +x.
  static float AimAngle(Vec2 from, Vec2 to, float rotationModifier);
  /// Spherical interpolation of an angle about the screen axis: the short way round, by the
  /// fraction t clamped to 0..1.
  static float Slerp(float fromDegrees, float toDegrees, float t);
  /// Turns `head` toward `aimPoint` by frame time x speedRotation of the remaining angle.
  static void Toward(Transform& head, Vec2 aimPoint, float rotationModifier, float speedRotation);
};

}  // namespace hb
