#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>

#include "engine/physics/LayerMatrix.hpp"

namespace hb {

/// Lets Box2D make contacts for solid pairs only: both colliders live, neither a trigger, not
/// one body, layers not ignored. Triggers never reach Box2D's solver; our own pass after each
/// step finds them, whatever the two body kinds are.
///
/// The contacts Box2D keeps are capped: bodies piled on one spot (a data mistake) would otherwise
/// make a contact for every pair, and the solver's cost grows with their square. Past the cap new
/// pairs are refused until contacts end, and the refusals are counted for the world to report.
class ContactFilter : public b2ContactFilter {
 public:
  /// Contacts Box2D may hold at once (touching or only close).
  static constexpr int32_t kMaxContacts = 20000;

  explicit ContactFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  /// The world whose contacts are counted against the cap.
  void SetWorld(const b2World* world) { world_ = world; }
  /// Pairs refused for the cap since the last call.
  int64_t TakeRefused() { return std::exchange(refused_, 0); }

 private:
  const LayerMatrix& layers_;
  const b2World* world_ = nullptr;
  int64_t refused_ = 0;
};

}  // namespace hb
