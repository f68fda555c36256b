#pragma once

#include <vector>

#include "CoverageMask.h"
#include "Vec2.h"

namespace hb::tools {

/// Closed outlines in pixel coordinates; the last point connects back to the first.
using Contours = std::vector<std::vector<Vec2>>;

/// Which points count as inside when outlines overlap or nest.
enum class FillRule { NonZero, EvenOdd };

/// Scanline rasteriser with anti-aliasing: each pixel row is sampled at kSubRows heights and
/// every sample row's spans are measured exactly along x, so edges get smooth partial coverage.
class Rasterizer {
 public:
  static constexpr int kSubRows = 16;

  static CoverageMask fill(const Contours& contours, int width, int height,
                           FillRule rule = FillRule::NonZero);
};

}  // namespace hb::tools
