#pragma once

#include <string>

#include "RgbaImage.h"
#include "Vec2.h"

namespace hb::tools {

/// One finished sprite image with what the index records about it.
struct GeneratedSprite {
  std::string name;         ///< file stem, e.g. "player_walk_3"
  std::string group;        ///< recipe name the frame came from, e.g. "player_walk"
  int frame = 0;            ///< index within the group
  Vec2 pivot{0.5, 0.5};     ///< 0..1, origin at the bottom-left
  bool overridden = false;  ///< copied from assets/art instead of drawn
  RgbaImage image;
};

}  // namespace hb::tools
