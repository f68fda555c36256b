#include "engine/store/StoreFile.hpp"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "engine/store/Crc32.hpp"

namespace hb {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::uint32_t kExponentMask = 0x7F800000u;
constexpr std::uint32_t kMantissaMask = 0x007FFFFFu;
constexpr std::uint32_t kPositiveInf = 0x7F800000u;
constexpr std::uint32_t kNegativeInf = 0xFF800000u;
/// Error messages quote at most this much of a bad line, escaped, so they stay one short line.
constexpr std::size_t kPreviewChars = 48;

bool IsNanBits(std::uint32_t bits) {
  return (bits & kExponentMask) == kExponentMask && (bits & kMantissaMask) != 0;
}

void AppendHex8(std::string& out, std::uint32_t v) {
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xFu];
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is not written, so it is not read either: one spelling per byte
}

bool ParseHex8(std::string_view s, std::uint32_t& out) {
  if (s.size() != 8) return false;
  out = 0;
  for (char c : s) {
    int d = HexDigit(c);
    if (d < 0) return false;
    out = (out << 4) | static_cast<std::uint32_t>(d);
  }
  return true;
}

/// How many bytes at key[i] may stay raw in the file: 1 for visible ASCII other than '%', 2-4 for
/// a well-formed UTF-8 character that is visible text, 0 when the byte must be written %XX.
/// C1 controls, the no-break space, the line/paragraph separators and the byte order mark are
/// escaped so the file never hides a key behind something that looks like a space or a line break.
std::size_t RawLength(std::string_view key, std::size_t i) {
  const auto c = static_cast<unsigned char>(key[i]);
  if (c < 0x80) return (c > 0x20 && c < 0x7F && c != '%') ? 1 : 0;
  std::size_t n = 0;
  std::uint32_t cp = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the first continuation byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0Fu;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07u;
    if (c == 0xF0) lo = 0x90;  // no overlong forms
    if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (i + n > key.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(key[i + k]);
    if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  if (cp <= 0xA0 || cp == 0x2028 || cp == 0x2029 || cp == 0xFEFF) return 0;
  return n;
}

/// A bad line quoted for an error message: escaped like a key (so newlines and odd bytes show as
/// %XX) and cut to a readable length.
std::string Preview(std::string_view text) {
  std::string out = StoreFile::EscapeKey(text.substr(0, kPreviewChars));
  if (text.size() > kPreviewChars) out += "...";
  return out;
}

bool UnescapeKey(std::string_view token, std::string& key, std::string& error) {
  key.clear();
  key.reserve(token.size());
  for (std::size_t i = 0; i < token.size();) {
    if (token[i] == '%') {
      const int high = i + 2 < token.size() ? HexDigit(token[i + 1]) : -1;
      const int low = i + 2 < token.size() ? HexDigit(token[i + 2]) : -1;
      if (high >= 0 && low >= 0) {
        key += static_cast<char>((high << 4) | low);
        i += 3;
        continue;
      }
      error = "'%' at byte " + std::to_string(i + 1) +
              " of the key is not followed by two upper-case hex digits";
      return false;
    }
    const std::size_t n = RawLength(token, i);
    if (n == 0) {
      const auto c = static_cast<unsigned char>(token[i]);
      error = std::string("byte 0x") + kHex[c >> 4] + kHex[c & 0xFu] + " at byte " +
              std::to_string(i + 1) + " of the key should have been written as %XX";
      return false;
    }
    key.append(token.substr(i, n));
    i += n;
  }
  return true;
}

bool ParseInt(std::string_view token, StoreValue& out, std::string& error) {
  std::int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec == std::errc::result_out_of_range) {
    error = "int value '" + Preview(token) + "' is out of range";
    return false;
  }
  if (ec != std::errc() || ptr != token.data() + token.size() || token.empty()) {
    error = "bad int value '" + Preview(token) + "'";
    return false;
  }
  out = StoreValue::FromInt(v);
  return true;
}

bool ParseFloat(std::string_view token, StoreValue& out, std::string& error) {
  if (token == "inf" || token == "-inf") {
    out = StoreValue::FromFloatBits(token[0] == '-' ? kNegativeInf : kPositiveInf);
    return true;
  }
  if (token.starts_with("nan:")) {
    std::uint32_t bits = 0;
    if (!ParseHex8(token.substr(4), bits) || !IsNanBits(bits)) {
      error = "bad NaN '" + Preview(token) + "' (expected nan: and the 8 hex digits of a NaN)";
      return false;
    }
    out = StoreValue::FromFloatBits(bits);
    return true;
  }
  float v = 0;
  const auto [ptr, ec] =
      std::from_chars(token.data(), token.data() + token.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    error = "float value '" + Preview(token) + "' is out of range";
    return false;
  }
  // from_chars also takes "nan", "infinity" and the like; only the spellings above are written,
  // and a finite check keeps them out.
  const auto bits = std::bit_cast<std::uint32_t>(v);
  if (ec != std::errc() || ptr != token.data() + token.size() || token.empty() ||
      (bits & kExponentMask) == kExponentMask) {
    error = "bad float value '" + Preview(token) + "'";
    return false;
  }
  out = StoreValue::FromFloatBits(bits);
  return true;
}

/// The end line "end COUNT CRC": the count must match the entries read and the checksum the
/// bytes before the line.
bool CheckEndLine(std::string_view line, std::string_view before, std::size_t entries,
                  std::string& error) {
  const std::string_view rest = line.substr(4);
  const std::size_t space = rest.find(' ');
  std::uint32_t stored = 0;
  unsigned long long count = 0;
  const std::string_view countText = rest.substr(0, space);
  const auto [ptr, ec] =
      std::from_chars(countText.data(), countText.data() + countText.size(), count);
  if (space == std::string_view::npos || ec != std::errc() ||
      ptr != countText.data() + countText.size() || !ParseHex8(rest.substr(space + 1), stored)) {
    error = "bad end line '" + Preview(line) + "'";
    return false;
  }
  if (count != entries) {
    error = "the end line counts " + std::to_string(count) + " entries but the file holds " +
            std::to_string(entries) + ": lines are missing or extra";
    return false;
  }
  const std::uint32_t actual = Crc32::Of(before);
  if (actual != stored) {
    error = "checksum mismatch (the end line says ";
    AppendHex8(error, stored);
    error += ", the content gives ";
    AppendHex8(error, actual);
    error += "): the file was altered or damaged";
    return false;
  }
  return true;
}

/// One entry line "i KEY VALUE" or "f KEY VALUE" into entries; a key seen before is an error.
/// `key` is scratch space kept between lines.
bool ReadEntry(std::string_view line, std::string& key, StoreMap& entries, std::string& error) {
  if (line.size() < 2 || (line[0] != 'i' && line[0] != 'f') || line[1] != ' ') {
    error = "expected 'i <key> <value>', 'f <key> <value>' or the end line, found '" +
            Preview(line) + "'";
    return false;
  }
  const std::string_view rest = line.substr(2);
  const std::size_t space = rest.rfind(' ');
  if (space == std::string_view::npos) {
    error = "missing value in '" + Preview(line) + "'";
    return false;
  }
  if (!UnescapeKey(rest.substr(0, space), key, error)) return false;
  if (key.size() > StoreFile::kMaxKeyBytes) {
    error = "the key is " + std::to_string(key.size()) + " bytes, over the limit of " +
            std::to_string(StoreFile::kMaxKeyBytes);
    return false;
  }
  StoreValue value = StoreValue::FromInt(0);
  const std::string_view valueText = rest.substr(space + 1);
  if (!(line[0] == 'i' ? ParseInt(valueText, value, error) : ParseFloat(valueText, value, error)))
    return false;
  const auto [at, added] = entries.emplace(key, value);
  if (!added) {
    error = "the key '" + Preview(key) + "' appears twice";
    return false;
  }
  // Entries are written sorted by key bytes; one before its predecessor means an edited file.
  if (std::next(at) != entries.end()) {
    error = "the key '" + Preview(key) + "' is out of order (entries are sorted by key bytes)";
    return false;
  }
  return true;
}

}  // namespace

std::string StoreFile::EscapeKey(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (std::size_t i = 0; i < key.size();) {
    const std::size_t n = RawLength(key, i);
    if (n > 0) {
      out.append(key.substr(i, n));
      i += n;
    } else {
      const auto c = static_cast<unsigned char>(key[i]);
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xFu];
      ++i;
    }
  }
  return out;
}

std::string StoreFile::FormatValue(const StoreValue& value) {
  if (value.IsInt()) return std::to_string(value.AsInt());
  const std::uint32_t bits = value.Bits();
  if (IsNanBits(bits)) {
    std::string out = "nan:";
    AppendHex8(out, bits);
    return out;
  }
  if (bits == kPositiveInf) return "inf";
  if (bits == kNegativeInf) return "-inf";
  char buf[32];
  // The shortest form that reads back to the same float; never depends on the locale.
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value.AsFloat());
  if (ec != std::errc()) return "0";  // cannot happen with 32 bytes for a float
  return std::string(buf, ptr);
}

std::size_t StoreFile::KeySize(std::string_view key) {
  std::size_t escaped = 0;
  for (std::size_t i = 0; i < key.size();) {
    const std::size_t n = RawLength(key, i);
    escaped += n > 0 ? n : 3;
    i += n > 0 ? n : 1;
  }
  return escaped;
}

std::size_t StoreFile::LineSize(std::string_view key, const StoreValue& value) {
  return 2 + KeySize(key) + 1 + FormatValue(value).size() + 1;
}

std::string StoreFile::Serialise(const StoreMap& entries) {
  std::string out;
  out.reserve(kFrameBytes + entries.size() * 32);
  out += kHeader;
  out += '\n';
  for (const auto& [key, value] : entries) {
    out += value.IsInt() ? "i " : "f ";
    out += EscapeKey(key);
    out += ' ';
    out += FormatValue(value);
    out += '\n';
  }
  const std::uint32_t crc = Crc32::Of(out);
  out += "end ";
  out += std::to_string(entries.size());
  out += ' ';
  AppendHex8(out, crc);
  out += '\n';
  return out;
}

StoreFile::ParseResult StoreFile::Parse(std::string_view text) {
  ParseResult result;
  std::size_t lineNo = 0;
  auto fail = [&](std::string message) {
    result.ok = false;
    result.entries.clear();
    result.error = "line " + std::to_string(lineNo) + ": " + message;
    return result;
  };

  if (text.size() > kMaxFileBytes) {
    lineNo = 1;
    return fail("the file is " + std::to_string(text.size()) + " bytes, over the limit of " +
                std::to_string(kMaxFileBytes));
  }
  std::size_t pos = 0;
  std::string key, error;
  while (pos < text.size()) {
    ++lineNo;
    const std::size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos)
      return fail("no line break at the end: the file was cut short");
    const std::size_t lineStart = pos;
    const std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;

    if (lineNo == 1) {
      if (line == kHeader) continue;
      if (line.starts_with("HBSTORE ")) return fail("unsupported version '" + Preview(line) + "'");
      return fail("not a store file: the first line is '" + Preview(line) + "'");
    }

    if (line.starts_with("end ")) {
      if (!CheckEndLine(line, text.substr(0, lineStart), result.entries.size(), error))
        return fail(error);
      if (pos != text.size()) {
        ++lineNo;
        return fail("data after the end line");
      }
      result.ok = true;
      return result;
    }
    if (!ReadEntry(line, key, result.entries, error)) return fail(error);
  }
  ++lineNo;
  return fail(lineNo == 1 ? "the file is empty" : "no end line: the file was cut short");
}

}  // namespace hb
