#pragma once

#include <string>

namespace hb::tools {

/// Straight (not premultiplied) RGBA colour, channels 0..1.
struct Color {
  double r = 0, g = 0, b = 0, a = 0;

  /// "#rgb", "#rrggbb" or "#rrggbbaa"; throws RecipeError for anything else.
  static Color parseHex(const std::string& text);

  static Color lerp(const Color& x, const Color& y, double t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

}  // namespace hb::tools
