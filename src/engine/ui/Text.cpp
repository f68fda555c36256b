/*
 * Draws text by laying it out in screen pixels and mapping each run back into the rect. Draw works
 * out the pixels per canvas unit, Relayout refreshes the stored layout if its inputs changed, with
 * BestFitSize picking the font size when that is on, and then each run gets four backend corners
 * and goes to DrawRun. layout_ and cachedSize_ carry the result from Relayout to Draw and stay for
 * later draws.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/ui/CanvasView.hpp"
#include "engine/ui/FontLibrary.hpp"
#include "engine/ui/RectTransform.hpp"

namespace hb {

void Text::Describe(ComponentInfo<Text>& info) {
  info.field("text", &Text::text)
      .field("color", &Text::color)
      .field("fontStyle", &Text::fontStyle)
      .field("fontSize", &Text::fontSize)
      .field("lineSpacing", &Text::lineSpacing)
      .field("alignment", &Text::alignment)
      .field("horizontalOverflow", &Text::horizontalOverflow)
      .field("verticalOverflow", &Text::verticalOverflow)
      .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .field("resizeTextMinSize", &Text::resizeTextMinSize)
      .field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .field("outlineColor", &Text::outlineColor)
      .field("outlineWidth", &Text::outlineWidth)
      .field("raycastTarget", &Text::raycastTarget);
}

// Measures at one pixel per canvas unit and leaves the stored layout alone. Empty text still
// counts as one line, so its height is the font height; a missing font gives zero by zero.
Vec2 Text::PreferredSize() const {
  TextLayout::Request req;
  req.fontFile = FontLibrary::FileFor(static_cast<int>(fontStyle));
  req.pixelSize = std::max(1, fontSize);
  req.text = text;
  req.wrap = false;
  req.lineSpacing = lineSpacing;
  TextLayout::Result r = TextLayout::Lay(req);
  return {r.width, r.HeightOf(r.lines.size())};
}

namespace {

/// Pixel size for a size in canvas units, kept within what a font can be opened at.
int PixelsFor(float canvasSize, float pixelsPerUnit) {
  float px = std::round(canvasSize * pixelsPerUnit);
  // Written as a negation so that NaN also gives 0, which callers take as too small to lay out. 14
  // units at 1.5 pixels per unit give 21; at 0.03 they give 0.
  if (!(px >= 1.0f)) return 0;
  return static_cast<int>(std::min(px, static_cast<float>(FontLibrary::kMaxPixels)));
}

/// How one draw paints its letters: font, pixel size and colour, and the rim around them.
struct Pen {
  // A reference, so the pen must not outlive the string handed to MakePen.
  const std::string& font;
  int pixelSize;
  Color color;
  float rim;  // pixels; the rim is drawn only when drawRim
  Color rimColor;
  bool drawRim;
};

Pen MakePen(const std::string& font, int pixelSize, Color color, float outlineWidth,
            Color outlineColor, float ppu) {
  float rim = std::max(0.0f, outlineWidth) * ppu;
  if (!std::isfinite(rim)) rim = 0;
  // A width of 2 at 1.5 pixels per unit makes a 3 pixel rim; beyond 16 it stops growing, and under
  // half a pixel it is not drawn.
  rim = std::min(rim, 16.0f);
  Color rimColor = outlineColor;
  rimColor.a *= color.a;
  return {font, pixelSize, color, rim, rimColor, rim >= 0.5f && rimColor.a > 0};
}

/// Upright at the size it was rendered: whole pixels, so the letters are not blurred.
void SnapUpright(Vec2 (&corners)[4], float runWidth, float fontHeight) {
  // Corners run top left, top right, bottom right, bottom left, with y growing downwards. Rotated,
  // mirrored or unevenly scaled text fails the test and keeps its exact corners.
  bool upright = std::fabs(corners[0].y - corners[1].y) < 1e-3f &&
                 std::fabs(corners[0].x - corners[3].x) < 1e-3f &&
                 std::fabs(corners[1].x - corners[0].x - runWidth) < 1e-2f &&
                 std::fabs(corners[3].y - corners[0].y - fontHeight) < 1e-2f;
  if (!upright) return;
  Vec2 tl{std::round(corners[0].x), std::round(corners[0].y)};
  corners[0] = tl;
  corners[1] = {tl.x + runWidth, tl.y};
  corners[2] = {tl.x + runWidth, tl.y + fontHeight};
  corners[3] = {tl.x, tl.y + fontHeight};
}

/// One run of letters: the rim is the same letters drawn eight times around, under the text.
void DrawRun(RenderBackend& backend, const Pen& pen, const std::string& text,
             const Vec2 (&corners)[4]) {
  if (pen.drawRim) {
    static constexpr float kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                            {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (const auto& d : kAround) {
      Vec2 shifted[4];
      for (int k = 0; k < 4; ++k)
        shifted[k] = {corners[k].x + d[0] * pen.rim, corners[k].y + d[1] * pen.rim};
      backend.DrawText(pen.font, pen.pixelSize, text, shifted, pen.rimColor);
    }
  }
  // Last, so the letters cover the rim copies beneath them.
  backend.DrawText(pen.font, pen.pixelSize, text, corners, pen.color);
}

}  // namespace

void Text::Draw(RenderBackend& backend, const CanvasView& view, float alpha) {
  const RectTransform* rt = rectTransform();
  Color c = DrawColor(alpha);
  if (!rt || text.empty() || !(c.a > 0)) return;
  UiRect r = rt->Rect();
  Affine2 m = transform().WorldMatrix();
  // Letters are drawn at the pixel size they cover on screen, so they stay sharp at any scale.
  Vec2 up = m.ApplyVector({0, 1});
  // The scale comes from the vertical axis alone; a different horizontal scale still shows,
  // because the corners go through the full matrix.
  float ppu = up.Magnitude() * view.PixelsPerUnit();
  if (!(ppu > 1e-6f) || !std::isfinite(ppu)) return;
  float boxW = r.width * ppu, boxH = r.height * ppu;
  const std::string& font = FontLibrary::FileFor(static_cast<int>(fontStyle));
  // Must come before MakePen, which reads the cachedSize_ set here.
  Relayout(font, boxW, boxH, ppu);
  if (!layout_.ok || layout_.lines.empty()) return;
  const Pen pen = MakePen(font, PixelsFor(static_cast<float>(cachedSize_), ppu), c, outlineWidth,
                          outlineColor, ppu);

  size_t n = layout_.lines.size();
  // With a line height of 20, a font height of 18 and a 50 pixel box, three lines need 58 and two
  // need 38, so two stay. Even the first line goes if it is too tall.
  if (verticalOverflow == VerticalWrapMode::Truncate)
    while (n > 0 && layout_.HeightOf(n) > boxH + 0.5f) --n;
  float blockH = layout_.HeightOf(n);
  // MiddleRight is 5: row 1, column 2. Text larger than the box gets a negative offset, so centred
  // text spills over both sides equally.
  int row = static_cast<int>(alignment) / 3, col = static_cast<int>(alignment) % 3;
  float top = row == 0 ? 0.0f : row == 1 ? (boxH - blockH) * 0.5f : boxH - blockH;
  for (size_t i = 0; i < n; ++i) {
    const TextLayout::Line& line = layout_.lines[i];
    float x = col == 0 ? 0.0f : col == 1 ? (boxW - line.width) * 0.5f : boxW - line.width;
    float lineTop = top + layout_.lineHeight * static_cast<float>(i);
    for (const TextLayout::Run& run : line.runs) {
      float left = r.x + (x + run.x) / ppu, width = run.width / ppu;
      // Layout y runs down from the box top in pixels while the rect's y runs up in canvas units,
      // hence the division and the subtraction.
      float yTop = r.y + r.height - lineTop / ppu, yBottom = yTop - layout_.fontHeight / ppu;
      Vec2 corners[4] = {view.ToBackend(m.Apply({left, yTop})),
                         view.ToBackend(m.Apply({left + width, yTop})),
                         view.ToBackend(m.Apply({left + width, yBottom})),
                         view.ToBackend(m.Apply({left, yBottom}))};
      SnapUpright(corners, run.width, layout_.fontHeight);
      DrawRun(backend, pen, run.text, corners);
    }
  }
}

void Text::Relayout(const std::string& font, float boxW, float boxH, float ppu) {
  // The layout is kept until the text, the box or the scale change.
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  // The order must match Key's fields. Colours, alignment, outline and vertical overflow are left
  // out because Draw applies them after layout.
  Key key{text,
          font,
          fontSize,
          lineSpacing,
          wrap,
          resizeTextForBestFit,
          resizeTextMinSize,
          resizeTextMaxSize,
          boxW,
          boxH,
          ppu};
  if (cached_ && key == key_) return;
  key_ = key;
  cached_ = true;
  TextLayout::Request req;
  req.fontFile = font;
  req.text = text;
  req.wrap = wrap;
  req.maxWidth = std::max(boxW, 0.0f);
  req.lineSpacing = lineSpacing;
  cachedSize_ = resizeTextForBestFit ? BestFitSize(req, boxW, boxH, ppu) : fontSize;
  // Set again after a best fit, since the last size tried there may be one that failed.
  req.pixelSize = PixelsFor(static_cast<float>(cachedSize_), ppu);
  layout_ = req.pixelSize > 0 ? TextLayout::Lay(req) : TextLayout::Result{};
}

int Text::BestFitSize(TextLayout::Request& req, float boxW, float boxH, float ppu) const {
  // The largest size whose lines fit the box, found by halving.
  auto fits = [&](int s) {
    req.pixelSize = PixelsFor(static_cast<float>(s), ppu);
    // A size too small to render, or a failed layout, counts as fitting, so the search moves on to
    // larger sizes.
    if (req.pixelSize <= 0) return true;
    TextLayout::Result res = TextLayout::Lay(req);
    if (!res.ok) return true;
    if (res.HeightOf(res.lines.size()) > boxH + 0.5f) return false;
    if (res.width > boxW + 0.5f) return false;
    return !(req.wrap && res.brokeWord);
  };
  // If the minimum exceeds the maximum, both ends become the maximum, but never below 1.
  int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
  int hi = std::max(lo, resizeTextMaxSize);
  int size = lo;
  // From 10 to 40 with 22 the largest that fits, it tries 25, 17, 21, 23 and 22. When nothing
  // fits, the lower bound is returned.
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      size = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return size;
}

}  // namespace hb
