#pragma once
#include <string>
#include <vector>

namespace hb {

/// Breaks UTF-8 text into lines for one font at one pixel size: explicit newlines, word wrap
/// within a width (a word longer than the width breaks between letters), and tabs that jump
/// to the next stop of four spaces. Lines break only at plain spaces and tabs, never at a
/// no-break space (U+00A0, U+202F), even inside a word too long for the width. Widths come from the
/// font itself, so the lines match what the renderer draws.
class TextLayout {
 public:
  struct Request {
    std::string fontFile;
    int pixelSize = 0;
    std::string text;
    float maxWidth = 0;  // pixels; wrapping only
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool operator==(const Request&) const = default;
  };
  /// A piece of a line without tabs, drawn at x pixels from the line's left.
  struct Run {
    std::string text;
    float x = 0;
    float width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float width = 0;
  };
  struct Result {
    std::vector<Line> lines;
    float lineHeight = 0;    // pixels from one line's top to the next (spacing applied)
    float fontHeight = 0;    // the font's own height in pixels
    float width = 0;         // the widest line
    bool brokeWord = false;  // a word had to be split to fit the width
    bool ok = false;         // false: no font, nothing to draw
    /// Height of n lines: the last one counts at the font's height, not the spacing.
    float HeightOf(size_t n) const;
  };

  static Result Lay(const Request& request);
  /// The pixel width of a piece of text without tabs or newlines; 0 when the font is missing.
  static float Measure(const std::string& fontFile, int pixelSize, const std::string& text);
};

}  // namespace hb
