#pragma once

#include <cstdint>
#include <string>

namespace hb::tools {

/// One voice of a waveform. Pitched waves keep a running phase so frequency sweeps stay
/// click-free; square and saw are band-limited with PolyBLEP so high notes do not alias.
class Oscillator {
 public:
  enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, Brown };

  /// "sine", "square", "saw", "triangle", "noise" (white), "pink", "brown"; throws RecipeError.
  static Wave parseWave(const std::string& name);

  Oscillator(Wave wave, uint32_t seed, double startPhase = 0.0);

  /// Next sample in -1..1. `phaseOffset` (in cycles) is for FM; `duty` for square waves.
  double next(double freqHz, double sampleRate, double duty = 0.5, double phaseOffset = 0.0);

 private:
  double white();

  Wave wave_;
  uint32_t rng_;
  double phase_ = 0.0;
  double pink_[7] = {0, 0, 0, 0, 0, 0, 0};
  double brown_ = 0.0;
};

}  // namespace hb::tools
