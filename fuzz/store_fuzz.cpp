// Feeds arbitrary bytes to the store file parser. Whatever parses must serialise and parse back to
// the same entries (bit for bit), and the serialised text must be stable; the same bytes used as a
// key must survive escaping. Random bytes almost never carry a valid checksum, so each input is
// also tried "re-sealed" (its end line rewritten with the right count and CRC): that lets the
// fuzzer reach the successful parses, not just the checksum wall.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/Crc32.hpp"
#include "engine/store/StoreFile.hpp"

namespace {

using hb::StoreFile;

void CheckRoundTrip(std::string_view bytes) {
  const StoreFile::ParseResult first = StoreFile::Parse(bytes);
  if (!first.ok) {
    if (first.error.empty() || !first.entries.empty()) std::abort();
    return;
  }
  const std::string text = StoreFile::Serialise(first.entries);
  const StoreFile::ParseResult second = StoreFile::Parse(text);
  if (!second.ok || second.entries != first.entries) std::abort();
  if (StoreFile::Serialise(second.entries) != text) std::abort();
}

/// Everything up to the last end line (or all of it), then a correct end line.
std::string Reseal(std::string_view bytes) {
  std::string body(bytes.substr(0, bytes.rfind("\nend ") + 1));
  if (!body.empty() && body.back() != '\n') body += '\n';
  std::size_t lines = 0;
  for (char c : body) lines += c == '\n';
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %08X\n", lines > 0 ? lines - 1 : 0,
                static_cast<unsigned>(hb::Crc32::Of(body)));
  return body + end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckRoundTrip(bytes);
  CheckRoundTrip(Reseal(bytes));

  if (size <= StoreFile::kMaxKeyBytes) {
    const hb::StoreMap one = {{std::string(bytes), hb::StoreValue::FromFloatBits(0x7FC00001u)}};
    const StoreFile::ParseResult back = StoreFile::Parse(StoreFile::Serialise(one));
    if (!back.ok || back.entries != one) std::abort();
  }
  return 0;
}
