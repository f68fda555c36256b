#include "engine/time/Rng.hpp"

#include <cmath>

namespace hb {

int Rng::Range(int low, int high) {
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

int Rng::RangeInclusive(int low, int high) {
  if (high < low) return low;
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

float Rng::Range(float low, float high) {
  if (!(high > low)) return low;
  // uniform_real_distribution is [low, high); the top end is reachable here by one ulp step,
  // which is as "included" as a float range gets.
  double u = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(engine_) / double(1u << 24);
  return static_cast<float>(low + (high - low) * u);
}

Vec2 Rng::InsideUnitCircle() {
  double r = std::sqrt(std::uniform_real_distribution<double>(0, 1)(engine_));
  double a = std::uniform_real_distribution<double>(0, 6.283185307179586)(engine_);
  return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))};
}

}  // namespace hb
