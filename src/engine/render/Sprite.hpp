#pragma once
#include <string>

#include "engine/math/Vec2.hpp"

namespace hb {

/// A sprite asset: an image file with its size in pixels, pivot (0..1 from the bottom left) and
/// pixels per world unit. Pixels are loaded by the renderer on first draw.
struct Sprite {
  std::string name;
  std::string file;  // full path of the PNG; empty for the placeholder
  int width = 64;
  int height = 64;
  Vec2 pivot{0.5f, 0.5f};
  float ppu = 64.0f;
  bool placeholder = false;
  /// Size in world units.
  Vec2 WorldSize() const { return {width / ppu, height / ppu}; }
};

}  // namespace hb
