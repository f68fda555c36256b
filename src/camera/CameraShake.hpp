#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class FollowCamera;

/// Shakes the view through the follow camera's noise amplitude: full strength for the first
/// half of the time, fading towards half strength at the end, then none.
class CameraShake : public Component {
 public:
  static void Describe(ComponentInfo<CameraShake>& info);
  /// The scene's single instance, set when it wakes.
  static Handle<CameraShake> Instance;

  Handle<FollowCamera> camera;
  float shakeTimer = 0;
  float shakeTimerTotal = 0;
  float startingIntensity = 0;

  void Awake() override;
  void Update() override;
  void ShakeCamera(float intensity, float time);
};

}  // namespace hb
