#pragma once
#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextLayout.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Where text sits in its rect: upper, middle or lower row, then left, centre or right.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};
enum class FontStyle { Normal = 0, Bold = 1 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

/// Interface text in UTF-8 (every accented letter of the game's languages), drawn with
/// DejaVu Sans in its rect: font size in canvas units, colour, 9-way alignment, word wrap,
/// line spacing, tabs, and an optional best fit that shrinks the size until the text fits.
/// An optional outline rims the letters. A missing font logs once and draws nothing.
class Text final : public Graphic {
 public:
  static void Describe(ComponentInfo<Text>& info);

  std::string text;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;
  /// Line height as a multiple of the font's own line height.
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  /// Truncate drops the lines that do not fit the rect's height; Overflow draws them beyond it.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  /// A dark rim around the letters keeps subtitles readable over any floor: drawn in
  /// outlineColor, outlineWidth canvas units wide (0: no rim). It fades with the text.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  /// The text's own size in canvas units at fontSize, unwrapped (for sizing a box to it).
  Vec2 PreferredSize() const;
  /// The font size used by the last draw (the best-fit result, if on), in canvas units.
  int CachedFontSize() const { return cachedSize_; }
  /// The lines of the last draw, in pixels of that draw.
  const TextLayout::Result& LastLayout() const { return layout_; }

  void SetText(std::string value) { text = std::move(value); }
  void Draw(RenderBackend& backend, const CanvasView& view, float alpha) override;

 private:
  /// Lays the text out again for a box of boxW x boxH pixels at ppu pixels per canvas unit,
  /// unless the last layout was made for the same.
  void Relayout(const std::string& font, float boxW, float boxH, float ppu);
  /// Best fit: the largest size between the minimum and the maximum whose lines fit the box.
  int BestFitSize(TextLayout::Request& req, float boxW, float boxH, float ppu) const;

  /// What the last layout was made for; a draw with the same key reuses it.
  struct Key {
    std::string text;
    std::string font;
    int fontSize = 0;
    float lineSpacing = 0;
    bool wrap = false;
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    float boxW = 0, boxH = 0, ppu = 0;
    bool operator==(const Key&) const = default;
  };
  TextLayout::Result layout_;
  Key key_;
  bool cached_ = false;
  int cachedSize_ = 0;
};

}  // namespace hb
