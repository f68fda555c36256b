#pragma once
#include <cstdint>
#include <random>

#include "engine/math/Vec2.hpp"

namespace hb {

/// The seeded random generator of a run (seed from the command line for replays).
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  /// A whole number uniform in [low, high); high <= low gives low.
  int Range(int low, int high);
  /// A whole number uniform in [low, high], both included.
  int RangeInclusive(int low, int high);
  /// A real number uniform in [low, high].
  float Range(float low, float high);
  /// A point uniform in the unit disc.
  Vec2 InsideUnitCircle();

 private:
  std::mt19937_64 engine_;
};

}  // namespace hb
