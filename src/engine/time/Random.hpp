/*
 * Forwards each draw to the current engine's generator, so these draws share one stream and a
 * changed order of calls changes what later ones return.
 */
#pragma once
#include "engine/core/Engine.hpp"

namespace hb {

/// Shortcuts to the run's seeded random generator.
struct Random {
  static int Range(int low, int high) { return Engine::Current().rng().Range(low, high); }
  static int RangeInclusive(int low, int high) {
    return Engine::Current().rng().RangeInclusive(low, high);
  }
  static float Range(float low, float high) { return Engine::Current().rng().Range(low, high); }
  static Vec2 InsideUnitCircle() { return Engine::Current().rng().InsideUnitCircle(); }
};

}  // namespace hb
