#pragma once
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace hb {

/// Reads 8/16-bit PCM WAV files (any channel count, mixed down to mono).
class WavReader {
 public:
  /// Fills clip; on failure returns false and sets error.
  static bool Read(const std::filesystem::path& file, AudioClip& clip, std::string& error);
};

}  // namespace hb
