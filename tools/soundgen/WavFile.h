#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace hb::tools {

/// RIFF WAVE files: writes mono 16-bit PCM, reads back the format and 16-bit samples.
class WavFile {
 public:
  struct Info {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int format = 0;  ///< 1 = PCM
    size_t frames = 0;
    std::vector<int16_t> samples;  ///< filled for 16-bit PCM only, interleaved
  };

  /// Samples are clamped to -1..1 and rounded; written atomically.
  static void writeMono16(const std::filesystem::path& path, const std::vector<float>& samples,
                          int sampleRate);
  /// Parses a WAV file; throws std::runtime_error if it is not one.
  static Info read(const std::filesystem::path& path);
};

}  // namespace hb::tools
