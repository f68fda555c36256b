#pragma once

#include <string>

#include "Canvas.h"
#include "Color.h"

namespace hb::tools {

/// A built-in 5x7 pixel font for labels on the contact sheet, so the tool needs no font file.
/// Lower case prints as upper case; characters it lacks print as a small box.
class BitmapFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  static constexpr int kAdvance = 6;

  /// Draws `text` with its top-left corner at (x, y), each font pixel `scale` pixels wide.
  static void draw(Canvas& canvas, int x, int y, const std::string& text, const Color& color,
                   int scale = 1);
  static int textWidth(const std::string& text, int scale = 1) {
    return static_cast<int>(text.size()) * kAdvance * scale;
  }
};

}  // namespace hb::tools
