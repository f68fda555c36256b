#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "GeneratedSound.h"
#include "Sequencer.h"

namespace hb::tools {

/// Synthesises every sound recipe in <recipes>/*.json into <out>/<name>.wav (mono, 16-bit,
/// 44100 Hz) plus index.json. A WAV in <art>/ with a sound's name is copied instead.
class SoundGenerator {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr int kSampleRate = 44100;

  struct Options {
    std::filesystem::path recipeDir;
    std::filesystem::path artDir;
    std::filesystem::path outDir;
  };

  explicit SoundGenerator(Options options) : options_(std::move(options)) {}

  std::vector<GeneratedSound> run() const;

  /// Renders one sound recipe to samples in -1..1, normalised. Loops come out seamless: what
  /// rings past the loop end is folded back onto the start.
  static std::vector<float> render(const Json& sound, const Sequencer::Instruments& instruments,
                                   double sampleRate = kSampleRate);

 private:
  Options options_;
};

}  // namespace hb::tools
