#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/StoreValue.hpp"

namespace hb {

/// Every key of the store with its value, in byte order of the keys (which is also file order).
using StoreMap = std::map<std::string, StoreValue, std::less<>>;

/// The text form of the store, with no disk involved: serialise a map to the file's bytes, parse
/// bytes back to a map or to an error naming the line. The file reads like this:
///
///     HBSTORE 1
///     f VelocitàSottotitoli 1.25
///     i PlayerVitaMassima 100
///     end 2 1A2B3C4D
///
/// `i`/`f` give the kind, the key is escaped (%XX for anything that is not plain visible text),
/// floats use the shortest text that reads back to the same bits, and the end line holds the entry
/// count and the CRC-32 of every byte before it, so a cut-short or altered file never half-loads.
class StoreFile {
 public:
  static constexpr std::string_view kHeader = "HBSTORE 1";
  /// Longest key, in bytes before escaping; longer keys are refused on write and on load.
  static constexpr std::size_t kMaxKeyBytes = 4096;
  /// Largest file accepted on load, and so the largest the store may ever write.
  static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

  struct ParseResult {
    bool ok = false;
    StoreMap entries;   ///< empty unless ok
    std::string error;  ///< "line 3: ..." unless ok
  };

  static ParseResult Parse(std::string_view text);
  static std::string Serialise(const StoreMap& entries);

  /// The key as written in the file: raw where it is visible text, %XX for every other byte.
  static std::string EscapeKey(std::string_view key);
  /// The value as written in the file: "-12", "0.1", "-0", "inf", "nan:7FC00000".
  static std::string FormatValue(const StoreValue& value);
  /// The bytes of the key as written in the file (escapes counted).
  static std::size_t KeySize(std::string_view key);
  /// The bytes of one entry's line in the file; the store adds these up to refuse a write that
  /// would make the file larger than kMaxFileBytes.
  static std::size_t LineSize(std::string_view key, const StoreValue& value);
  /// Bytes of the header and end line, at most.
  static constexpr std::size_t kFrameBytes = kHeader.size() + 1 + 4 + 20 + 1 + 8 + 1;
};

}  // namespace hb
