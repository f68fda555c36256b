#pragma once

#include <cstdint>
#include <vector>

namespace hb::tools {

/// Loudness as a listener hears it: the K-weighted, gated integrated loudness of ITU-R BS.1770-4
/// (LUFS, mono). The signal is weighted by the standard's high shelf (+4 dB above about 1.7 kHz,
/// the head's effect) and high pass (below about 40 Hz), then its mean square is taken over
/// 400 ms blocks, a new one every 100 ms; blocks under -70 LUFS, then those more than 10 LU under
/// the mean of the rest, are left out. A sound shorter than a block is measured as one block,
/// padded with silence: a 50 ms click is heard quieter than a 400 ms burst at the same peak.
class Loudness {
 public:
  /// Samples in -1..1.
  static double integrated(const std::vector<float>& samples, double sampleRate);
  /// 16-bit samples (full scale 32768).
  static double integrated(const std::vector<int16_t>& samples, double sampleRate);
  /// What a silent sound measures.
  static constexpr double kSilence = -120.0;
};

}  // namespace hb::tools
