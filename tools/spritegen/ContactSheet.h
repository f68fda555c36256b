#pragma once

#include <vector>

#include "GeneratedSprite.h"
#include "GeneratedTileset.h"
#include "RgbaImage.h"

namespace hb::tools {

/// Lays every sprite (grouped by animation, frames side by side) and every tileset (with tile
/// ids) out on one labelled picture so a person can review all the art at a glance.
class ContactSheet {
 public:
  /// `scale` enlarges everything by whole pixels (nearest neighbour) for close inspection.
  static RgbaImage build(const std::vector<GeneratedSprite>& sprites,
                         const std::vector<GeneratedTileset>& tilesets, int scale = 1,
                         int maxWidth = 1400);
};

}  // namespace hb::tools
