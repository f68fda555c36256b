#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hb {

/// A sound asset: mono 16-bit samples. Loaded once; the audio backend uploads it on first play.
struct AudioClip {
  std::string name;
  std::string file;
  int sampleRate = 44100;
  std::vector<int16_t> samples;
  bool placeholder = false;
  unsigned backendBuffer = 0;  // owned by the audio backend
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};

}  // namespace hb
