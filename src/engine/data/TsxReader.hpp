#pragma once
#include <string>

#include "engine/data/LoadContext.hpp"

namespace hb {

/// Reads a Tiled tileset saved as XML (.tsx, Tiled's default) into the same JSON a .tsj holds:
/// name, tile size, count, columns, margin, spacing, the image and its size, and each tile's
/// custom properties with their types. A tileset made of separate images per tile is refused.
class TsxReader {
 public:
  /// The tileset as .tsj JSON, or false with what is wrong ("line 3: ..." where XML breaks).
  static bool ToJson(const std::string& text, Json& out, std::string& error);
};

}  // namespace hb
