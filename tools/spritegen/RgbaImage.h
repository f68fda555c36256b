#pragma once

#include <cstdint>
#include <vector>

namespace hb::tools {

/// 8-bit straight-alpha RGBA pixels, rows top to bottom, as stored in PNG files.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace hb::tools
