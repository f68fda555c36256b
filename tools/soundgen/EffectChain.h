#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace hb::tools {

/// Processes a whole buffer through a list of effects: delay (echo), reverb, drive
/// (distortion), crush (bit and rate reduction), filters with sweeps, and gain.
class EffectChain {
 public:
  using Json = nlohmann::ordered_json;

  static void apply(std::vector<float>& buffer, const Json& effects, double sampleRate);
  /// Seconds of sound the effects add after the input stops (echo and reverb tails).
  static double tailSeconds(const Json& effects);
  /// Runs one filter description ({"type": "lowpass", "cutoff": ..., "q", "poles"}).
  static void filter(std::vector<float>& buffer, const Json& desc, double sampleRate);
  /// Soft saturation; `amount` 0 leaves the sound alone.
  static void drive(std::vector<float>& buffer, double amount);
  /// Fewer bits and a lower sample rate for a gritty, digital sound.
  static void crush(std::vector<float>& buffer, double bits, double rateHz, double sampleRate);
};

}  // namespace hb::tools
