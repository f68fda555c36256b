/*
 * Turns a RIFF/WAVE file into mono 16-bit samples. The file is loaded whole, then its chunks are
 * walked in order: the format chunk sets channels, rate and bit depth, and the first data chunk
 * after it is decoded and ends the walk. The clip is written only after the checks have passed, so
 * a rejected file leaves it as it was.
 */
#include "engine/audio/WavReader.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/files/FileReader.hpp"

namespace hb {
namespace {
uint32_t U32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
}  // namespace

bool WavReader::Read(const std::filesystem::path& file, AudioClip& clip, std::string& error) {
  std::string bytes;
  if (!FileReader::Read(file, bytes, error)) return false;
  std::vector<unsigned char> d(bytes.begin(), bytes.end());
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
      std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
    error = file.string() + " is not a WAV file";
    return false;
  }
  int channels = 0, bits = 0, rate = 0;
  bool fmt = false;
  for (size_t pos = 12; pos + 8 <= d.size();) {
    uint32_t size = U32(&d[pos + 4]);
    size_t body = pos + 8;
    // A chunk claiming more bytes than remain is cut to the file's end, which keeps the sample
    // reads below in bounds.
    if (size > d.size() - body) size = static_cast<uint32_t>(d.size() - body);
    if (std::memcmp(&d[pos], "fmt ", 4) == 0 && size >= 16) {
      if (U16(&d[body]) != 1) {
        error = file.string() + ": only PCM WAV files are supported";
        return false;
      }
      channels = U16(&d[body + 2]);
      rate = static_cast<int>(U32(&d[body + 4]));
      bits = U16(&d[body + 14]);
      fmt = true;
    } else if (std::memcmp(&d[pos], "data", 4) == 0 && fmt) {
      if (channels < 1 || (bits != 8 && bits != 16) || rate <= 0) {
        error = file.string() + ": unsupported WAV layout";
        return false;
      }
      size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
      size_t frames = size / frameBytes;
      // An empty sound is a broken asset, not a silent one: say so where it is loaded.
      if (frames == 0) {
        error = file.string() + ": no samples";
        return false;
      }
      clip.samples.resize(frames);
      for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (int ch = 0; ch < channels; ++ch) {
          const unsigned char* s = &d[body + f * frameBytes + ch * (bits / 8)];
          // 8-bit samples are unsigned around 128: 255 becomes 127 << 8 = 32512 and 0 becomes
          // -32768, matching the 16-bit scale.
          sum += bits == 16 ? static_cast<int16_t>(U16(s)) : (int(s[0]) - 128) << 8;
        }
        clip.samples[f] = static_cast<int16_t>(sum / channels);
      }
      clip.sampleRate = rate;
      return true;
    }
    // An odd-sized chunk has a pad byte: a 5-byte body at 20 is followed by a header at 26.
    pos = body + size + (size & 1);
  }
  error = file.string() + ": no audio data";
  return false;
}

}  // namespace hb
