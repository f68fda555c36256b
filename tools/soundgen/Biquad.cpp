/*
 * Computes normalized second-order filter coefficients for the chosen response; all types share
 * the same denominator.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::tools {

void Biquad::set(Type type, double cutoffHz, double q, double sampleRate) {
  // Stays below half the sample rate: at 44100 Hz the cutoff tops out at 19845 Hz. This keeps
  // sin(w0), and so alpha, positive.
  double f = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
  q = std::clamp(q, 0.1, 30.0);
  double w0 = 2.0 * std::numbers::pi * f / sampleRate;
  double cs = std::cos(w0);
  double alpha = std::sin(w0) / (2.0 * q);
  double b0 = 1, b1 = 0, b2 = 0;
  switch (type) {
    case Type::LowPass:
      b0 = (1 - cs) / 2;
      b1 = 1 - cs;
      b2 = (1 - cs) / 2;
      break;
    case Type::HighPass:
      b0 = (1 + cs) / 2;
      b1 = -(1 + cs);
      b2 = (1 + cs) / 2;
      break;
    case Type::BandPass:  // constant 0 dB peak gain
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
    case Type::Notch:
      b0 = 1;
      b1 = -2 * cs;
      b2 = 1;
      break;
  }
  // Dividing by a0 makes the leading feedback coefficient 1, so it needs no storage.
  double a0 = 1 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cs / a0;
  a2_ = (1 - alpha) / a0;
}

}  // namespace hb::tools
