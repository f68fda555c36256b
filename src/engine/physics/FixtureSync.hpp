#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Affine2.hpp"
#include "engine/physics/ShapeBuilder.hpp"

class b2World;
class b2Body;

namespace hb {

class Collider2D;
class Transform;

/// Keeps a collider's fixtures in step before each physics step: finds the body it hangs on
/// (its own object's Rigidbody2D, an ancestor's, or a static body of its own), rebuilds the
/// fixtures when the shape, the trigger flag, the world scale or the placement relative to
/// the body changed, and has Box2D filter its contacts again when it was switched on or off
/// or changed layer. Rebuilt fixtures are new to Box2D, but the tracker keys contacts by
/// collider, so a rebuild (a mirror, a growing blast) sends no new begin or end by itself.
class FixtureSync {
 public:
  explicit FixtureSync(b2World& world) : world_(world) {}

  /// changedLayers has a bit for each layer whose ignore pairs changed since the last step.
  void Prepare(Collider2D& c, uint32_t changedLayers);
  /// Destroys the fixtures (and the own body) right away: only outside the step.
  void DestroyFixtures(Collider2D& c);

  /// The collider's placement relative to a body frame (position and angle of a transform).
  static Affine2 Relative(const Transform& collider, const Transform& frame);

 private:
  void Attach(Collider2D& c);
  void Rebuild(Collider2D& c, b2Body& target, const Affine2& placement);

  b2World& world_;
  std::vector<float> key_;
  ShapeSet shapes_;
};

}  // namespace hb
