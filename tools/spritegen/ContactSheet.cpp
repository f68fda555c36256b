/*
 * Draws all sprites and tilesets onto one labelled sheet. Sprites are first gathered by group and
 * sorted by frame, then a layout pass assigns positions and measures the sheet, and only then is
 * the canvas created and painted. Groups and placements hold pointers into the caller's sprites
 * and the local group list, so neither may be resized in between. Layout and painting repeat the
 * same spacing sums and have to change together.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <map>
#include <string>

#include "BitmapFont.h"
#include "Canvas.h"

namespace hb::tools {
namespace {

constexpr int kPad = 6;
constexpr int kLabel = BitmapFont::kGlyphHeight + 4;

const Color kBackground{0.08, 0.09, 0.11, 1};
const Color kCheckA{0.20, 0.22, 0.26, 1};
const Color kCheckB{0.16, 0.18, 0.21, 1};
const Color kText{0.85, 0.90, 0.95, 1};
const Color kDim{0.55, 0.62, 0.70, 1};

struct Group {
  std::string name;
  std::vector<const GeneratedSprite*> frames;
  int width = 0;   // laid-out width including padding
  int height = 0;  // tallest frame
};

// Paints the backdrop that shows through transparent pixels. Squares are counted from the
// rectangle's own corner, so the pattern starts alike under each image.
void checker(Canvas& c, int x, int y, int w, int h) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      bool odd = ((xx / 8) + (yy / 8)) % 2 != 0;
      c.blendPixel(x + xx, y + yy, odd ? kCheckA : kCheckB, 1.0, BlendMode::Normal);
    }
  }
}

// Blends rather than overwrites, so a colour with alpha below 1 darkens or tints what lies
// beneath.
void fill(Canvas& c, int x, int y, int w, int h, const Color& col) {
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) c.blendPixel(x + xx, y + yy, col, 1.0, BlendMode::Normal);
  }
}

Canvas upscale(const Canvas& src, int scale) {
  if (scale <= 1) return src;
  Canvas out(src.width() * scale, src.height() * scale);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      // Integer division repeats each source pixel: at scale 3, output columns 0 to 2 read column
      // 0.
      const float* s = src.pixel(x / scale, y / scale);
      std::copy(s, s + 4, out.pixel(x, y));
    }
  }
  return out;
}

}  // namespace

RgbaImage ContactSheet::build(const std::vector<GeneratedSprite>& sprites,
                              const std::vector<GeneratedTileset>& tilesets, int scale,
                              int maxWidth) {
  scale = std::clamp(scale, 1, 8);
  // Group frames by recipe, keeping frame order.
  std::map<std::string, Group> byName;
  for (const auto& s : sprites) {
    Group& g = byName[s.group];
    g.name = s.group;
    g.frames.push_back(&s);
  }
  std::vector<Group> groups;
  for (auto& [name, g] : byName) {
    std::sort(
        g.frames.begin(), g.frames.end(),
        [](const GeneratedSprite* a, const GeneratedSprite* b) { return a->frame < b->frame; });
    for (const auto* f : g.frames) {
      g.width += f->image.width + kPad;
      g.height = std::max(g.height, f->image.height);
    }
    std::string label = g.name + " " + std::to_string(g.frames.front()->image.width) + "x" +
                        std::to_string(g.frames.front()->image.height);
    // A long label can be wider than its frames. Two 32-pixel frames need 2 * 38 = 76, and the
    // label "walk 32x32" needs 60 + 6 = 66, so 76 wins.
    g.width = std::max(g.width, BitmapFont::textWidth(label) + kPad);
    groups.push_back(g);
  }

  // Flow layout: groups left to right, wrapping at maxWidth.
  struct Placed {
    const Group* group;
    int x, y;
  };
  std::vector<Placed> placed;
  int x = kPad, y = kPad, rowH = 0, sheetW = 0;
  for (const auto& g : groups) {
    int need = g.width + kPad;
    // Wraps only if the row already holds a group, so one wider than maxWidth gets a row to itself
    // and widens the sheet.
    if (x > kPad && x + need > maxWidth) {
      x = kPad;
      y += rowH + kPad * 2;
      rowH = 0;
    }
    // The address stays valid because groups gains no more elements after the loop above.
    placed.push_back({&g, x, y});
    x += need;
    sheetW = std::max(sheetW, x);
    // The extra 10 pixels hold the caption: a gap of 2 plus 7 pixels of text, with one to spare.
    rowH = std::max(rowH, g.height + kLabel + 10);
  }
  y += rowH + kPad * 2;
  int tilesetTop = y;
  for (const auto& ts : tilesets) {
    sheetW = std::max(sheetW, ts.image.width + kPad * 2);
    y += kLabel + ts.image.height + kPad * 3;
  }
  int sheetH = y + kPad;
  // With no input at all the sheet is still 200 by 24 pixels.
  sheetW = std::max(sheetW, 200);

  Canvas sheet(sheetW, sheetH);
  fill(sheet, 0, 0, sheetW, sheetH, kBackground);
  for (const auto& p : placed) {
    const Group& g = *p.group;
    const auto& first = g.frames.front()->image;
    BitmapFont::draw(
        sheet, p.x, p.y,
        g.name + " " + std::to_string(first.width) + "x" + std::to_string(first.height), kText);
    int fx = p.x;
    int fy = p.y + kLabel;
    for (const auto* f : g.frames) {
      checker(sheet, fx, fy, f->image.width, f->image.height);
      Canvas img = Canvas::fromRgba8(f->image.width, f->image.height, f->image.pixels.data());
      sheet.drawAt(img, fx, fy);
      // Pivot marker: a small cross where the game anchors the sprite.
      int px = fx + static_cast<int>(f->pivot.x * f->image.width);
      // Pivots count upwards from the bottom while rows count downwards, hence the flip. A pivot
      // of (0.5, 0) on a 32x48 image lands 16 across and 48 down, on its bottom edge.
      int py = fy + static_cast<int>((1.0 - f->pivot.y) * f->image.height);
      for (int d = -2; d <= 2; ++d) {
        sheet.blendPixel(px + d, py, {1, 0.2, 0.8, 0.8}, 1.0, BlendMode::Normal);
        sheet.blendPixel(px, py + d, {1, 0.2, 0.8, 0.8}, 1.0, BlendMode::Normal);
      }
      // A lone frame gets no number; an overridden one then reads "art", and in a longer group "3
      // art".
      std::string caption = g.frames.size() > 1 ? std::to_string(f->frame) : "";
      if (f->overridden) caption += caption.empty() ? "art" : " art";  // an artist's file
      BitmapFont::draw(sheet, fx, fy + f->image.height + 2, caption,
                       f->overridden ? Color{1, 0.6, 0.2, 1} : kDim);
      fx += f->image.width + kPad;
    }
  }
  // Starts again at the height saved during layout; the step at the end of this loop must match
  // the one used to measure the sheet.
  y = tilesetTop;
  for (const auto& ts : tilesets) {
    BitmapFont::draw(sheet, kPad, y, "tileset " + ts.name + (ts.overridden ? " (art)" : ""), kText);
    int ty = y + kLabel;
    Canvas img = Canvas::fromRgba8(ts.image.width, ts.image.height, ts.image.pixels.data());
    checker(sheet, kPad, ty, ts.image.width, ts.image.height);
    sheet.drawAt(img, kPad, ty);
    for (size_t i = 0; i < ts.tileNames.size(); ++i) {
      // Ids run row by row over fixed 64-pixel cells: with 4 columns, tile 6 goes 128 right and 64
      // down. columns must be above zero whenever there are names, since it divides.
      int tx = kPad + static_cast<int>(i % static_cast<size_t>(ts.columns)) * 64;
      int tty = ty + static_cast<int>(i / static_cast<size_t>(ts.columns)) * 64;
      std::string id = std::to_string(i);
      fill(sheet, tx, tty, BitmapFont::textWidth(id) + 2, BitmapFont::kGlyphHeight + 2,
           {0, 0, 0, 0.7});
      BitmapFont::draw(sheet, tx + 1, tty + 1, id, {1, 1, 0.6, 1});
    }
    y += kLabel + ts.image.height + kPad * 3;
  }
  // Enlarging comes last, so labels and pivot marks grow with the art.
  Canvas out = upscale(sheet, scale);
  return {out.width(), out.height(), out.toRgba8()};
}

}  // namespace hb::tools
