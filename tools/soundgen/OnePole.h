#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::tools {

/// Gentle 6 dB/octave low- or high-pass; cheap enough to retune every sample.
class OnePole {
 public:
  void set(double cutoffHz, double sampleRate) {
    double f = std::clamp(cutoffHz, 1.0, sampleRate * 0.45);
    coeff_ = 1.0 - std::exp(-2.0 * std::numbers::pi * f / sampleRate);
  }
  double lowPass(double x) {
    state_ += coeff_ * (x - state_);
    return state_;
  }
  double highPass(double x) { return x - lowPass(x); }

 private:
  double coeff_ = 1.0;
  double state_ = 0.0;
};

}  // namespace hb::tools
