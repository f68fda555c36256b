#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A hazard that switches a part of itself on and off in a rhythm (a vent that blasts, a
/// tentacle that bursts from the floor): the target shows for `onTime`, hides for `offTime`.
/// A hazard that hurts at once can show it coming: `warning` shows for the last `warnTime`
/// seconds before each burst (a vent that hisses and steams before it blows).
class HazardCycle : public Component {
 public:
  static void Describe(ComponentInfo<HazardCycle>& info);

  Handle<GameObject> target;
  float onTime = 1.0f;
  float offTime = 2.0f;
  float startOffset = 0.0f;  // seconds into the cycle at the start
  Handle<GameObject> warning;
  float warnTime = 0.0f;  // seconds, at most offTime

  void Start() override;
  void Update() override;

 private:
  float clock_ = 0;
};

}  // namespace hb
