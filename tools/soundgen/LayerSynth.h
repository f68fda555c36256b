#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace hb::tools {

/// Renders one layer of a sound recipe: an oscillator (or noise) with pitch sweeps, vibrato,
/// arpeggio, FM, unison, an ADSR envelope, tremolo, filters, drive, crush and its own effects.
class LayerSynth {
 public:
  using Json = nlohmann::ordered_json;

  struct Voice {
    double gate = 1.0;    ///< seconds the layer is held before its release
    double noteHz = 0.0;  ///< > 0 inside an instrument: "ratio" multiplies this
    double velocity = 1.0;
    bool flatEnvelope = false;  ///< loop layers that run the whole loop skip attack/release
  };

  /// Samples from the layer's own time 0 until its release and effect tails are over.
  static std::vector<float> render(const Json& layer, const Voice& voice, double sampleRate);
  /// Seconds of sound after the gate ends (release plus effect tails).
  static double tailSeconds(const Json& layer);
  /// Checks field names so typos fail loudly instead of being ignored.
  static void checkFields(const Json& layer);
};

}  // namespace hb::tools
