/*
 * Converts between sample arrays and RIFF WAVE bytes held in one string. Writing builds the whole
 * header and sample data in memory, then hands it to FileUtil in a single call. Reading loads the
 * file, checks the RIFF/WAVE tags and walks the chunks, keeping the format from fmt until the data
 * chunk ends the walk. The small put and get helpers fix the byte order for both directions.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "FileUtil.h"

namespace hb::tools {
namespace {

// Lowest byte first, whatever the host's own order: 44100 (0xAC44) becomes 44 AC 00 00.
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
// The caller must have checked that four bytes exist at `at`. The uint8_t cast stops bytes above
// 127 from sign-extending over the others.
uint32_t get32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
  return v;
}
uint16_t get16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) |
                               (static_cast<uint8_t>(s[at + 1]) << 8));
}

}  // namespace

void WavFile::writeMono16(const std::filesystem::path& path, const std::vector<float>& samples,
                          int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte tag and size, so the 44-byte header counts as 36.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<uint32_t>(sampleRate));
  put32(out, static_cast<uint32_t>(sampleRate) * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (float s : samples) {
    // Clamping would let NaN through to lround, so non-finite samples become silence.
    float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
    put16(out, static_cast<uint16_t>(v));
  }
  FileUtil::writeBytes(path, out);
}

WavFile::Info WavFile::read(const std::filesystem::path& path) {
  std::string s = FileUtil::readText(path);
  auto bad = [&](const std::string& why) {
    return std::runtime_error(path.string() + ": not a usable WAV file (" + why + ")");
  };
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
    throw bad("no RIFF/WAVE header");
  }
  Info info;
  bool haveFmt = false;
  size_t pos = 12;
  while (pos + 8 <= s.size()) {
    std::string id = s.substr(pos, 4);
    uint32_t size = get32(s, pos + 4);
    size_t body = pos + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap.
    if (size > s.size() - body) throw bad("chunk " + id + " runs past the end");
    if (id == "fmt ") {
      if (size < 16) throw bad("short fmt chunk");
      info.format = get16(s, body);
      info.channels = get16(s, body + 2);
      info.sampleRate = static_cast<int>(get32(s, body + 4));
      info.bitsPerSample = get16(s, body + 14);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) throw bad("data before fmt");
      if (info.channels <= 0 || info.bitsPerSample <= 0) throw bad("bad format");
      // Bits round up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes a frame.
      size_t frameBytes = static_cast<size_t>(info.channels) * ((info.bitsPerSample + 7) / 8);
      info.frames = size / frameBytes;
      if (info.format == 1 && info.bitsPerSample == 16) {
        info.samples.resize(info.frames * static_cast<size_t>(info.channels));
        for (size_t i = 0; i < info.samples.size(); ++i) {
          info.samples[i] = static_cast<int16_t>(get16(s, body + i * 2));
        }
      }
      return info;
    }
    // Chunks are padded to an even length, so a 5-byte chunk advances 6.
    pos = body + size + (size & 1);
  }
  throw bad("no data chunk");
}

}  // namespace hb::tools
