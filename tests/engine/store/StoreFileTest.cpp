/*
 * Checks the store's text format by feeding it in-memory strings and maps, with no disk involved.
 * A map of awkward keys and values is serialised, parsed and serialised again, and both the values
 * and the text must come back identical. Damaged copies of a good text must then all fail to
 * parse. Hand-written texts with a single defect must fail with an error that names the line, and
 * these go through a helper that adds a correct end line, so that a fault in the body isn't hidden
 * behind a checksum error.
 */
#include "engine/store/StoreFile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/Crc32.hpp"

namespace hb {

// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it has to sit
// in hb itself and not in the unnamed namespace below. The kind is printed first because an int 1
// and a float 1 are different values.
void PrintTo(const StoreValue& v, std::ostream* os) {
  *os << (v.IsInt() ? "int " : "float ") << StoreFile::FormatValue(v);
}

namespace {

using namespace std::string_literals;

StoreValue F(float f) {
  return StoreValue::FromFloat(f);
}
// Building from the raw pattern keeps NaN payloads and the signalling bit exact, with no float
// passed around on the way.
StoreValue Bits(std::uint32_t bits) {
  return StoreValue::FromFloatBits(bits);
}
StoreValue I(int i) {
  return StoreValue::FromInt(i);
}

/// A header, the given entry lines and a correct end line: lets a test reach the checks that
/// come after the checksum.
std::string Seal(const std::string& body, int count) {
  // The checksum covers the header, its line break and the body, but not the end line. The count
  // is taken as given, so a test can pass a wrong one on purpose.
  std::string text = std::string(StoreFile::kHeader) + "\n" + body;
  char end[64];
  // The longest result is 4 + 11 + 1 + 8 + 1 characters plus the terminator, 26 bytes, so 64 can't
  // truncate it.
  std::snprintf(end, sizeof end, "end %d %08X\n", count, static_cast<unsigned>(Crc32::Of(text)));
  return text + end;
}

TEST(StoreFileTest, ChecksumIsTheCommonCrc32) {
  // Another tool reading the file must get the same checksum.
  EXPECT_EQ(Crc32::Of("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32::Of(""), 0u);
}

TEST(StoreFileTest, EveryKeyAndValueRoundTripsBitExactly) {
  // The s suffix on the tab key keeps the bytes after its embedded NUL. The key that reads like an
  // end line must not be taken for one, and the last key is the longest allowed, made of bytes
  // that each need escaping.
  const std::vector<std::string> keys = {"PlayerVitaMassima",
                                         "VelocitàSottotitoli",
                                         "SavedSegnalatore12",
                                         "",
                                         "two words",
                                         "line\nbreak\r\n",
                                         "100%",
                                         "%41 is not A",
                                         "tab\tnul\0end"s,
                                         "\xff\xfe not utf-8",
                                         "\xC2\x85 next-line control",
                                         "\xC2\xA0 no-break space",
                                         "\xE2\x80\xA8 line separator",
                                         "\xED\xA0\x80 surrogate",
                                         "\xC0\xAF overlong",
                                         "rocket \xF0\x9F\x9A\x80",
                                         "cut \xE2\x82",
                                         "end 0 00000000",
                                         std::string(StoreFile::kMaxKeyBytes, '\x01')};
  const std::vector<StoreValue> values = {I(0),
                                          I(-1),
                                          I(INT_MIN),
                                          I(INT_MAX),
                                          I(100),
                                          F(0.0f),
                                          F(-0.0f),
                                          F(0.1f),
                                          F(1.0f / 3.0f),
                                          F(-1.5e-7f),
                                          F(std::numeric_limits<float>::denorm_min()),
                                          F(-std::numeric_limits<float>::denorm_min()),
                                          F(std::numeric_limits<float>::min()),
                                          F(std::numeric_limits<float>::max()),
                                          F(std::numeric_limits<float>::lowest()),
                                          F(std::numeric_limits<float>::infinity()),
                                          F(-std::numeric_limits<float>::infinity()),
                                          Bits(0x7FC00000u),
                                          Bits(0xFFC00000u),
                                          Bits(0x7F800001u) /* signalling NaN */,
                                          Bits(0x7FABCDEFu) /* NaN with a payload */};
  StoreMap map;
  // There are 19 keys and 21 values, so this loop never reaches the last two NaNs. The next one
  // stores each value under its own "v" key, which brings the map to 40 entries.
  for (std::size_t i = 0; i < keys.size(); ++i) map.emplace(keys[i], values[i % values.size()]);
  for (std::size_t i = 0; i < values.size(); ++i) map.emplace("v" + std::to_string(i), values[i]);

  const std::string text = StoreFile::Serialise(map);
  const StoreFile::ParseResult parsed = StoreFile::Parse(text);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  ASSERT_EQ(parsed.entries.size(), map.size());
  for (const auto& [key, value] : map) {
    const auto it = parsed.entries.find(key);
    ASSERT_NE(it, parsed.entries.end()) << StoreFile::EscapeKey(key);
    // Equality compares bits, so a NaN matches itself and -0.0 doesn't pass for 0.0.
    EXPECT_EQ(it->second, value) << StoreFile::EscapeKey(key);
  }
  // A second pass must give the same bytes: neither entry order nor number formatting may drift
  // between saves.
  EXPECT_EQ(StoreFile::Serialise(parsed.entries), text);

  // Readable text: one line per entry, no control bytes, UTF-8 keys left as they are.
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and fail the 0x20 test.
    const auto u = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (u >= 0x20 && u != 0x7F)) << "raw byte " << int(u);
  }
  // The two extra lines are the header and the end line: 40 entries give 42 line breaks.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(map.size() + 2));
  // values[7] is 0.1f, written in short form and not as 0.100000001.
  EXPECT_NE(text.find("\nf v7 0.1\n"), std::string::npos);
  EXPECT_NE(text.find("VelocitàSottotitoli"), std::string::npos);
  EXPECT_NE(text.find(" rocket%20\xF0\x9F\x9A\x80 "), std::string::npos);
  // A no-break space is valid UTF-8 but still gets escaped, unlike the rocket above.
  EXPECT_NE(text.find(" %C2%A0%20no-break%20space "), std::string::npos);
  EXPECT_NE(text.find(" two%20words "), std::string::npos);
  EXPECT_NE(text.find(" 100%25 "), std::string::npos);
  EXPECT_NE(text.find(" line%0Abreak%0D%0A "), std::string::npos);
  EXPECT_NE(text.find(" %FF%FE%20not%20utf-8 "), std::string::npos);
}

TEST(StoreFileTest, EveryTruncationAndEveryFlippedBitIsCaught) {
  const StoreMap map = {{"PlayerVitaMassima", I(3)},
                        {"VelocitàSottotitoli", F(1.25f)},
                        {"SavedSegnalatore12", I(-40)}};
  const std::string text = StoreFile::Serialise(map);
  ASSERT_TRUE(StoreFile::Parse(text).ok);
  // Stops one byte short of the full text, so losing just the final line break must also be an
  // error.
  for (std::size_t len = 0; len < text.size(); ++len) {
    const auto r = StoreFile::Parse(text.substr(0, len));
    EXPECT_FALSE(r.ok) << "cut to " << len << " bytes";
    EXPECT_EQ(r.error.rfind("line ", 0), 0u) << r.error;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = text;
      // Flips reach the end line too: 0x20 would turn a checksum digit 'A' into 'a', so lower-case
      // hex has to be refused.
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      EXPECT_FALSE(StoreFile::Parse(damaged).ok) << "byte " << i << " bit " << bit;
    }
  }
}

TEST(StoreFileTest, MalformedContentIsRejectedNamingTheLine) {
  const std::string longKey(StoreFile::kMaxKeyBytes + 1, 'k');
  struct Case {
    std::string text, error;
  };
  // Texts without the helper fail before the checksum matters. In the checksum case, offset header
  // size + 5 skips the line break and "i k ", landing on the digit 1; it becomes 2 while the old
  // checksum stays.
  const std::vector<Case> cases = {
      {"", "line 1: the file is empty"},
      {"HBSTORE 2\nend 0 00000000\n", "line 1: unsupported version"},
      {"{\"json\": true}\n", "line 1: not a store file"},
      {Seal("i k 1\n", 1).substr(0, 15), "line 2: no line break"},
      {Seal("i k 1\n", 1) + "i z 2\n", "line 4: data after the end line"},
      {Seal("i j 1\ni k 2\n", 3), "line 4: the end line counts 3 entries"},
      {Seal("i k 1\n", 1).replace(StoreFile::kHeader.size() + 5, 1, "2"), "line 3: checksum"},
      {Seal("i k 1\ni k 2\n", 2), "line 3: the key 'k' appears twice"},
      {Seal("i k 1\ni j 2\n", 2), "line 3: the key 'j' is out of order"},
      {Seal("i b 1\ni a%20 2\n", 2), "line 3: the key 'a%20' is out of order"},
      {Seal("x k 1\n", 1), "line 2: expected"},
      {Seal("i k\n", 1), "line 2: missing value"},
      {Seal("i k 2147483648\n", 1), "line 2: int value '2147483648' is out of range"},
      {Seal("i k 1.5\n", 1), "line 2: bad int"},
      {Seal("i k +1\n", 1), "line 2: bad int"},
      {Seal("i k 1\r\n", 1), "line 2: bad int value '1%0D'"},
      {Seal("f k 1e39\n", 1), "line 2: float value '1e39' is out of range"},
      {Seal("f k nan\n", 1), "line 2: bad float"},
      {Seal("f k infinity\n", 1), "line 2: bad float"},
      {Seal("f k nan:7f800001\n", 1), "line 2: bad NaN"},
      {Seal("f k nan:7F800000\n", 1), "line 2: bad NaN"},  // that is +inf, not a NaN
      {Seal("f k \n", 1), "line 2: bad float"},
      {Seal("i %4 1\n", 1), "line 2: '%' at byte 1"},
      {Seal("i %4a 1\n", 1), "line 2: '%' at byte 1"},
      {Seal("i two words 1\n", 1), "line 2: byte 0x20 at byte 4"},
      {Seal("i \xff 1\n", 1), "line 2: byte 0xFF at byte 1"},
      {Seal("i \xC2\x85 1\n", 1), "line 2: byte 0xC2"},
      {Seal("i " + longKey + " 1\n", 1), "line 2: the key is 4097 bytes"},
      {std::string(StoreFile::kMaxFileBytes + 1, 'x'), "line 1: the file is 16777217 bytes"},
  };
  for (const Case& c : cases) {
    const auto r = StoreFile::Parse(c.text);
    // Escaped and cut to 80 bytes, so the oversized case doesn't flood the log.
    EXPECT_FALSE(r.ok) << StoreFile::EscapeKey(c.text.substr(0, 80));
    // A substring match, so a case may give just the start of the message.
    EXPECT_NE(r.error.find(c.error), std::string::npos)
        << "got: " << r.error << "\nwanted: " << c.error;
    // Entries read before the bad line must not leak out of a failed parse, as with "i k 1" ahead
    // of its duplicate.
    EXPECT_TRUE(r.entries.empty());
  }
}

}  // namespace
}  // namespace hb
