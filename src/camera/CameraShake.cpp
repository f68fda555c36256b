/*
 * Drives the follow camera's noise amplitude from a countdown that `ShakeCamera` starts and
 * `Update` runs down; a new call replaces a running shake, even a stronger one.
 */
#include "camera/CameraShake.hpp"

#include <algorithm>

#include "engine/data/ComponentInfo.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/time/Time.hpp"

namespace hb {

Handle<CameraShake> CameraShake::Instance;

void CameraShake::Describe(ComponentInfo<CameraShake>& info) {
  info.field("camera", &CameraShake::camera)
      .field("shakeTimer", &CameraShake::shakeTimer)
      .field("shakeTimerTotal", &CameraShake::shakeTimerTotal)
      .field("startingIntensity", &CameraShake::startingIntensity);
}

void CameraShake::Awake() {
  Instance = this;
  camera = GetComponent<FollowCamera>();
}

void CameraShake::ShakeCamera(float intensity, float time) {
  if (FollowCamera* c = camera.Get()) c->noiseAmplitude = intensity;
  startingIntensity = intensity;
  shakeTimer = shakeTimerTotal = time;
}

void CameraShake::Update() {
  FollowCamera* c = camera.Get();
  if (shakeTimer > 0) {
    shakeTimer -= Time::deltaTime();
    // With a total of 2 s, 1.5 s left gives 0.5 - 0.75, clamped to 0: full strength. With 0.5 s
    // left t is 0.25, so three quarters remain.
    float t =
        shakeTimerTotal > 0 ? std::clamp(0.5f - shakeTimer / shakeTimerTotal, 0.0f, 1.0f) : 1.0f;
    if (c) c->noiseAmplitude = startingIntensity * (1.0f - t);
  } else if (c) {
    // Written on each idle frame, so noise set elsewhere does not last.
    c->noiseAmplitude = 0;
  }
}

}  // namespace hb
