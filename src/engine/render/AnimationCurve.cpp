#include "engine/render/AnimationCurve.hpp"

#include <algorithm>

namespace hb {

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().first) return keys.front().second;
  if (t >= keys.back().first) return keys.back().second;
  // The first key after t; keys sharing a time make a step, and the later one wins.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const auto& key) { return time < key.first; });
  const auto& [t1, v1] = *next;
  const auto& [t0, v0] = *(next - 1);
  return v0 + (v1 - v0) * ((t - t0) / (t1 - t0));  // t0 <= t < t1, so the span is positive
}

}  // namespace hb
