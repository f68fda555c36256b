#pragma once

namespace hb::tools {

/// Two-pole filter (RBJ cookbook forms), coefficients updatable while running for sweeps.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass, Notch };

  void set(Type type, double cutoffHz, double q, double sampleRate);
  double process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace hb::tools
