#pragma once

namespace hb {

class Transform;
class Rigidbody2D;
class Collider2D;

/// What the straight shots (the player's and enemies' `Bullet2`, the drone's `BulletDrone`) do
/// alike: fly along their right, and stand still out of play while their impact shows.
class ShotFlight {
 public:
  /// One frame of flight at `speed`: through the body when there is one, else by moving.
  static void Fly(Transform& shot, Rigidbody2D* body, float speed);
  /// A stopped shot only plays its impact: no collider, and its body frozen and out of the
  /// physics world meanwhile.
  static void Halt(Collider2D* collider, Rigidbody2D* body);
};

}  // namespace hb
