#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "engine/math/Vec2.hpp"
#include "engine/physics/SweepGrid.hpp"

namespace hb {

class Collider2D;
class LayerMatrix;
class Rigidbody2D;

/// Moves the projectile bodies. A projectile's Box2D body stays out of Box2D's simulation (no
/// broad-phase proxy, no island, no contacts): after Box2D's step its shapes are cast along the
/// step's motion against everything else, it stops at the first solid surface on the way (the
/// part of its velocity into that surface goes, as a solid contact would take it), and what it
/// touches or overlaps at the end is reported to the contact tracker like any contact.
/// Projectiles push nothing, nothing pushes them, and two projectiles never touch.
class ProjectileSweep {
 public:
  /// One touch found this step, as the projectile's side sees it.
  struct Touch {
    Collider2D* own;    // the projectile's collider
    Collider2D* other;  // what it touches
    bool trigger;
    Vec2 point;
    Vec2 normal;            // from the other side towards the projectile
    Vec2 relativeVelocity;  // the projectile's minus the other's, before the hit
  };

  explicit ProjectileSweep(const LayerMatrix& layers) : layers_(layers) {}

  /// Moves every live projectile among the bodies by one step of dt and finds its touches,
  /// looking for what it meets in the grid of this step's simulated fixtures.
  void Step(const std::vector<Rigidbody2D*>& bodies, SweepGrid& grid, float dt);
  const std::vector<Touch>& Touches() const { return touches_; }

  /// Whether the body is moved here rather than by Box2D (a dynamic body flagged projectile).
  static bool Swept(const Rigidbody2D& rb);

 private:
  struct Hit {
    float fraction = 1.0f;
    Vec2 point, normal;
    Collider2D* other = nullptr;
  };
  void Move(Rigidbody2D& rb, SweepGrid& grid, float dt);
  /// The farthest its shapes reach from the body's origin, in any turn.
  static float Reach(const b2Body& b);
  bool Pairs(const Collider2D& own, const Collider2D& other) const;
  void Cast(b2Fixture& mine, const b2Transform& from, b2Vec2 motion, b2Fixture& theirs,
            Hit& best) const;
  void Collect(b2Fixture& mine, Collider2D& own, b2Fixture& theirs, Collider2D& other,
               Vec2 velocity, const Hit& hit);

  const LayerMatrix& layers_;
  std::vector<Touch> touches_;
  std::vector<b2Fixture*> found_;
};

}  // namespace hb
