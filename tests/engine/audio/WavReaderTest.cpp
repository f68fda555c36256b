// What the WAV reader makes of files that are cut short, of another format or empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavReader.hpp"

namespace hb {
namespace {

// Writes the low `bytes` bytes of v, lowest first, whatever the byte order of the host: 8000 is
// 0x1F40, so Le(8000, 4) gives 40 1F 00 00. A negative sample arrives wrapped to unsigned, so -8
// in two bytes gives F8 FF.
std::string Le(uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}
/// A chunk whose header gives the size of its body, or `size` where the file lies about it.
std::string Chunk(const std::string& id, const std::string& body, int64_t size = -1) {
  // A negative size means "tell the truth", so a lying size must be 0 or more. No pad byte follows
  // an odd body, which is why the odd ones below stand last in their file.
  return id + Le(static_cast<uint32_t>(size < 0 ? body.size() : size), 4) + body;
}
std::string Fmt(int format, int channels, int rate, int bits) {
  // Bytes of one frame over all channels: 2 channels of 16 bits give 4, and the byte rate becomes
  // 8000 * 4 = 32000.
  const int block = channels * bits / 8;
  return Chunk("fmt ", Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) +
                           Le(block, 2) + Le(bits, 2));
}
std::string Wav(const std::string& chunks) {
  // The size counts the four bytes of "WAVE" and the chunks, but not the eight bytes before them.
  return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}
std::string Samples16(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += Le(static_cast<uint32_t>(v), 2);
  return out;
}

TEST(WavReaderTest, FilesCutShortOfAnotherFormatOrEmptyAreRefusedWithTheirReason) {
  // 24 bytes: an 8-byte header and a 16-byte body. substr(0, 18) below therefore leaves 10 bytes
  // of the body, and substr(8, 14) takes the body without its last field, the bits.
  const std::string pcm = Fmt(1, 1, 8000, 16);
  // Mixing averages each frame: (100 + 300) / 2 = 200 and (-8 - 4) / 2 = -6. Literals that hold
  // zero bytes are given with their length, as they would end at the first zero otherwise.
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;             // what the message says, or null for a file that reads
    std::vector<int16_t> samples;  // what a file that reads holds
  } cases[] = {
      {"stereo pairs mixed to mono",
       Wav(Fmt(1, 2, 8000, 16) + Chunk("data", Samples16({100, 300, -8, -4}))),
       nullptr,
       {200, -6}},
      {"data cut short keeps the whole frames there",
       Wav(pcm + Chunk("data", Samples16({7, 9}) + "\x01", 40)),
       nullptr,
       {7, 9}},
      {"header cut short", std::string("RIFF\x24\0\0\0WA", 10), "is not a WAV file", {}},
      {"not a wave", "RIFF" + Le(4, 4) + "AVI " + pcm, "is not a WAV file", {}},
      {"format chunk cut short", Wav(pcm.substr(0, 18)), "no audio data", {}},
      {"format chunk without its sample size",
       Wav(Chunk("fmt ", pcm.substr(8, 14)) + Chunk("data", Samples16({1}))),
       "no audio data",
       {}},
      {"data before the format", Wav(Chunk("data", Samples16({1})) + pcm), "no audio data", {}},
      {"float samples",
       Wav(Fmt(3, 1, 8000, 32) + Chunk("data", std::string(8, '\0'))),
       "only PCM",
       {}},
      {"24-bit samples",
       Wav(Fmt(1, 1, 8000, 24) + Chunk("data", std::string(6, '\0'))),
       "unsupported WAV layout",
       {}},
      {"no channels",
       Wav(Fmt(1, 0, 8000, 16) + Chunk("data", Samples16({1}))),
       "unsupported WAV layout",
       {}},
      {"no sample rate",
       Wav(Fmt(1, 1, 0, 16) + Chunk("data", Samples16({1}))),
       "unsupported WAV layout",
       {}},
      {"zero-length data", Wav(pcm + Chunk("data", "")), "no samples", {}},
      {"data shorter than one sample", Wav(pcm + Chunk("data", "\x01")), "no samples", {}},
  };
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("hb-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".wav");
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Read opens the file. Opening it also truncates what a longer case left.
    std::ofstream(file, std::ios::binary) << c.bytes;
    AudioClip clip;
    std::string error;
    const bool read = WavReader::Read(file, clip, error);
    if (!c.error) {
      EXPECT_TRUE(read) << c.name << ": " << error;
      EXPECT_EQ(clip.samples, c.samples) << c.name;
      EXPECT_EQ(clip.sampleRate, 8000) << c.name;
    } else {
      EXPECT_FALSE(read) << c.name;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
      EXPECT_NE(error.find(file.string()), std::string::npos) << c.name << ": names the file";
    }
  }
  // With the file gone, the same path serves for the case of a file that cannot be opened.
  std::filesystem::remove(file);
  AudioClip clip;
  std::string error;
  EXPECT_FALSE(WavReader::Read(file, clip, error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace hb
