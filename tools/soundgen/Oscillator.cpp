/*
 * Produces one waveform sample per call from a phase counted in cycles, kept in 0..1. The phase
 * advances after the sample is computed, so the first call sounds the start phase, and a new
 * frequency changes the speed without a jump. The noise waves ignore the phase and draw from a
 * seeded generator, so equal seeds repeat the same noise.
 */
#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RecipeError.h"

namespace hb::tools {
namespace {

/// Smooths the jump of a discontinuous wave over one sample either side of it.
double polyBlep(double t, double dt) {
  // Returns -1 right at the jump and nearly +1 just before it, so subtracting it from a saw brings
  // both sides to 0. With dt at 0 neither branch is taken, which avoids dividing by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Wave Oscillator::parseWave(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  if (name == "pink") return Wave::Pink;
  if (name == "brown") return Wave::Brown;
  throw RecipeError("unknown wave \"" + name +
                    "\" (sine, square, saw, triangle, noise, pink, brown)");
}

Oscillator::Oscillator(Wave wave, uint32_t seed, double startPhase)
    : wave_(wave),
      rng_(seed * 2654435761U + 0x9E3779B9U),
      phase_(startPhase - std::floor(startPhase)) {
  // Zero must be replaced because xorshift maps it to itself and the noise would be constant.
  if (rng_ == 0) rng_ = 1;
}

double Oscillator::white() {
  // xorshift32: fast, deterministic, plenty for audio noise.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits are scaled to -1 up to just under 1.
  return (rng_ >> 8) * (2.0 / 16777216.0) - 1.0;
}

double Oscillator::next(double freqHz, double sampleRate, double duty, double phaseOffset) {
  double dt = std::clamp(std::fabs(freqHz) / sampleRate, 0.0, 0.5);
  // The offset shifts just this sample's reading point; the running phase stays as it is, so
  // modulation does not build up.
  double p = phaseOffset == 0.0 ? phase_ : phase_ + phaseOffset - std::floor(phase_ + phaseOffset);
  double out = 0.0;
  switch (wave_) {
    case Wave::Sine:
      out = std::sin(2.0 * std::numbers::pi * p);
      break;
    case Wave::Saw:
      out = 2.0 * p - 1.0 - polyBlep(p, dt);
      break;
    case Wave::Square: {
      double d = std::clamp(duty, 0.01, 0.99);
      out = p < d ? 1.0 : -1.0;
      out += polyBlep(p, dt);
      // The falling edge sits at d, so its correction uses the phase measured from there, with the
      // opposite sign. At p = 0.3 and d = 0.5, q wraps from -0.2 to 0.8.
      double q = p - d;
      q -= std::floor(q);
      out -= polyBlep(q, dt);
      break;
    }
    case Wave::Triangle:
      out = 1.0 - 4.0 * std::fabs(p - 0.5);
      break;
    case Wave::Noise:
      out = white();
      break;
    case Wave::Pink: {
      // Paul Kellet's economy filter bank turns white noise into -3 dB/octave.
      double w = white();
      pink_[0] = 0.99886 * pink_[0] + w * 0.0555179;
      pink_[1] = 0.99332 * pink_[1] + w * 0.0750759;
      pink_[2] = 0.96900 * pink_[2] + w * 0.1538520;
      pink_[3] = 0.86650 * pink_[3] + w * 0.3104856;
      pink_[4] = 0.55000 * pink_[4] + w * 0.5329522;
      pink_[5] = -0.7616 * pink_[5] - w * 0.0168980;
      out = (pink_[0] + pink_[1] + pink_[2] + pink_[3] + pink_[4] + pink_[5] + pink_[6] +
             w * 0.5362) *
            0.11;
      // Stored after the output is formed, so this term enters one sample late.
      pink_[6] = w * 0.115926;
      break;
    }
    case Wave::Brown:
      // A running sum of small noise steps; the factor 0.998 pulls it back towards 0 so that it
      // does not linger at a limit.
      brown_ = std::clamp(brown_ + white() * 0.04, -1.0, 1.0) * 0.998;
      out = brown_ * 2.5;
      break;
  }
  // A negative frequency runs the phase backwards, and the floor below wraps it in either
  // direction.
  phase_ += dt * (freqHz < 0 ? -1.0 : 1.0);
  phase_ -= std::floor(phase_);
  return out;
}

}  // namespace hb::tools
