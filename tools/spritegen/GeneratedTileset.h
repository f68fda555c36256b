#pragma once

#include <string>
#include <vector>

#include "RgbaImage.h"

namespace hb::tools {

/// One finished tileset: its grid image and the names of its tiles in id order.
struct GeneratedTileset {
  std::string name;
  int columns = 0;
  std::vector<std::string> tileNames;
  bool overridden = false;  ///< image copied from assets/art instead of drawn
  RgbaImage image;
};

}  // namespace hb::tools
