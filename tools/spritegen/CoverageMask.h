#pragma once

#include <cstddef>
#include <vector>

namespace hb::tools {

/// How much of each pixel a shape covers (0..1), with the bounding box of non-zero pixels.
struct CoverageMask {
  int width = 0;
  int height = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< covered pixels lie in [x0, x1) x [y0, y1)
  std::vector<float> coverage;         ///< width * height values, row-major

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  float at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

}  // namespace hb::tools
