#pragma once

#include <nlohmann/json.hpp>

namespace hb::tools {

/// Attack-decay-sustain-release amplitude envelope. The gate is how long the note is held;
/// the release runs after it, so a layer sounds for gate + release seconds.
class Envelope {
 public:
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.02;
  /// Bends decay and release: 1 is linear, larger values fall off faster at first (punchier).
  double curve = 2.0;

  static Envelope parse(const nlohmann::ordered_json& v);
  double at(double t, double gate) const;
};

}  // namespace hb::tools
