#pragma once
#include <box2d/box2d.h>

#include "engine/physics/LayerMatrix.hpp"

namespace hb {

/// Lets Box2D make contacts for solid pairs only: both colliders live, neither a trigger, not
/// one body, layers not ignored. Triggers never reach Box2D's solver; our own pass after each
/// step finds them, whatever the two body kinds are.
class ContactFilter : public b2ContactFilter {
 public:
  explicit ContactFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  const LayerMatrix& layers_;
};

}  // namespace hb
