#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hb {

/// Unpacks a tile layer's base64-decoded bytes compressed as Tiled writes them ("zlib", "gzip"
/// or "zstd"); never more than the layer's size, so a small bad file cannot grow without end.
class TileDataDecoder {
 public:
  /// The compressions Tiled offers, for messages.
  static constexpr const char* kKnown = "zlib, gzip, zstd";
  /// Replaces bytes with what they unpack to, at most maxBytes; false with the reason.
  static bool Decompress(const std::string& compression, std::vector<uint8_t>& bytes,
                         size_t maxBytes, std::string& error);
};

}  // namespace hb
