#pragma once

class b2World;

namespace hb {

class Rigidbody2D;

/// Keeps a Rigidbody2D and its Box2D body in step: creates the body, applies edited fields,
/// follows the transform before the step (only when its world placement changed) and writes
/// the simulated placement back after it.
class BodySync {
 public:
  /// Before the step, ahead of the colliders. A projectile's body lives in the held world, which
  /// is never stepped (so thousands of them add nothing to Box2D's step); a body that becomes or
  /// stops being a projectile moves between the two worlds, its fixtures rebuilt on the new one.
  static void Prepare(b2World& world, b2World& held, Rigidbody2D& rb, float dt);
  /// Before the step, once the colliders are built: the mass the field asks for, then the
  /// forces and impulses given since the last step (a projectile's act on its velocity at once,
  /// over the step's dt).
  static void Ready(Rigidbody2D& rb, float dt);
  /// After the step: MovePosition's velocity taken back, frozen axes restored, the transform
  /// moved to where the body went.
  static void Finish(Rigidbody2D& rb);

 private:
  /// The mass the field asks for, whatever the colliders' areas (their shapes still place
  /// the centre of mass and scale the inertia).
  static void ApplyMass(Rigidbody2D& rb);
  /// Lets the Box2D body go (it is moving to the other world), keeping its velocities.
  static void Release(Rigidbody2D& rb);
};

}  // namespace hb
