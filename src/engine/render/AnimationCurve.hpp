#pragma once
#include <string>
#include <utility>
#include <vector>

namespace hb {

/// A property curve of a clip: linear keys (time, value) applied to a property of the
/// animated object or of a child named by path ("color.a", "position.x", "active"...).
struct AnimationCurve {
  std::string path;      // "" for the animated object, "A/B" for a descendant
  std::string property;  // color.r/g/b/a, position.x/y, scale.x/y, rotation, active, enabled
  std::vector<std::pair<float, float>> keys;  // in time order
  /// Linear between keys, held flat before the first and after the last; 0 with no keys.
  float Evaluate(float t) const;
};

}  // namespace hb
