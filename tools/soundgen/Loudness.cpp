/*
 * Measures the gated loudness of a mono signal. The samples pass through two filter sections in
 * series, their squares are averaged over overlapping blocks, and two rounds of gating choose
 * which blocks enter the final mean. Empty input, a sample rate of zero or less, and sound that
 * never passes the first gate give kSilence.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hb::tools {
namespace {

// Second-order filter that needs just two stored values. Its coefficients must already be divided
// by a0, and the order of the first five members matters because shelf and highPass fill them by
// position.
struct Section {
  double b0, b1, b2, a1, a2;
  double z1 = 0.0, z2 = 0.0;
  double run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages, from the standard's analogue prototypes so any sample rate works
// (at 48 kHz they give the coefficients the standard lists).
Section shelf(double sr) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / sr);
  const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Section highPass(double sr) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / sr);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toLufs(double meanSquare) {
  return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : Loudness::kSilence;
}

}  // namespace

double Loudness::integrated(const std::vector<float>& samples, double sampleRate) {
  if (samples.empty() || sampleRate <= 0.0) return kSilence;
  Section a = shelf(sampleRate), b = highPass(sampleRate);
  const auto block = static_cast<size_t>(std::llround(0.4 * sampleRate));
  const auto step = static_cast<size_t>(std::llround(0.1 * sampleRate));
  // Padding to at least one block guarantees that the first sum below stays in bounds.
  std::vector<double> squares(std::max(samples.size(), block), 0.0);
  for (size_t i = 0; i < squares.size(); ++i) {
    double y = b.run(a.run(i < samples.size() ? samples[i] : 0.0));
    squares[i] = y * y;
  }
  std::vector<double> blocks;
  double sum = 0.0;
  for (size_t i = 0; i < block; ++i) sum += squares[i];
  for (size_t start = 0;; start += step) {
    // Adding and subtracting over a long sound can leave the running sum slightly below zero
    // through rounding, hence the floor at 0.
    blocks.push_back(std::max(0.0, sum) / static_cast<double>(block));
    // Samples at the end that do not fill another step are left out. One second at 48 kHz has
    // blocks of 19200 every 4800 samples, which makes 7.
    if (start + step + block > squares.size()) break;
    for (size_t i = start; i < start + step; ++i) sum -= squares[i];
    for (size_t i = start + block; i < start + block + step; ++i) sum += squares[i];
  }
  auto gatedMean = [&](double gate) {
    double total = 0.0;
    size_t n = 0;
    for (double m : blocks) {
      if (toLufs(m) > gate) {
        total += m;
        ++n;
      }
    }
    return n ? total / static_cast<double>(n) : 0.0;
  };
  const double absolute = gatedMean(-70.0);
  if (absolute <= 0.0) return kSilence;
  // The first mean sets the second gate: a mean of -20 LUFS leaves out blocks at or below -30.
  return toLufs(gatedMean(toLufs(absolute) - 10.0));
}

double Loudness::integrated(const std::vector<int16_t>& samples, double sampleRate) {
  std::vector<float> f(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i] / 32768.0);
  return integrated(f, sampleRate);
}

}  // namespace hb::tools
