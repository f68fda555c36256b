#pragma once
#include <cstdint>
#include <string_view>

namespace hb {

/// The common CRC-32 (reflected polynomial 0xEDB88320, as in zip and PNG). It seals the store
/// file so a file cut short or with a flipped bit is caught on load instead of half-loaded.
class Crc32 {
 public:
  static std::uint32_t Of(std::string_view bytes);
};

}  // namespace hb
