#pragma once
#include "engine/core/Engine.hpp"

namespace hb {

/// Shortcuts to the engine clock for game code: frame time (scaled), real frame time, the
/// fixed step, the time scale.
struct Time {
  static float deltaTime() { return Engine::Current().clock().DeltaTime(); }
  static float unscaledDeltaTime() { return Engine::Current().clock().UnscaledDeltaTime(); }
  static float fixedDeltaTime() { return Engine::Current().clock().FixedDeltaTime(); }
  static double time() { return Engine::Current().clock().Time(); }
  static float timeScale() { return Engine::Current().clock().TimeScale(); }
  static void SetTimeScale(float s) { Engine::Current().clock().SetTimeScale(s); }
  static int64_t frameCount() { return Engine::Current().clock().FrameCount(); }
};

}  // namespace hb
