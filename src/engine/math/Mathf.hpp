#pragma once
#include <algorithm>
#include <cmath>

namespace hb::mathf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
/// True when a and b differ by no more than floating-point noise of values near 1.
inline bool Approximately(float a, float b) {
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
inline float Sign(float v) {
  return v >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace hb::mathf
