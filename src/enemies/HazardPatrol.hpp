#pragma once
#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A hazard that travels back and forth along a straight line (a saw in its slot, a patrolling
/// droid, a drifting plasma ball), pausing at each end.
class HazardPatrol : public Component {
 public:
  static void Describe(ComponentInfo<HazardPatrol>& info);

  Vec2 travel{3, 0};  // from the start position to the far end, world units
  float speed = 2.0f;
  float pause = 0.5f;
  float spin = 0.0f;  // degrees per second, for blades

  void Start() override;
  void Update() override;

 private:
  Vec2 start_;
  float along_ = 0;  // 0 at the start, 1 at the far end
  int direction_ = 1;
  float waiting_ = 0;
};

}  // namespace hb
