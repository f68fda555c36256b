#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

struct Sprite;

/// A corner of drawn triangles: a position in screen pixels (y down) and where it samples the
/// image, 0..1 across and down.
struct TexturedVertex {
  Vec2 position;
  Vec2 uv;
};

/// Where frames are drawn: an SDL window, or an off-screen software surface for headless
/// screenshots. Positions are screen pixels, y down; corners go top-left, top-right,
/// bottom-right, bottom-left of the image.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual Vec2 ViewSize() const = 0;
  virtual void Begin(Color clear) = 0;
  virtual void DrawSprite(const Sprite& sprite, const Vec2 corners[4], Color tint,
                          bool flashWhite) = 0;
  /// Draws part of an image (a tile of a tileset): source rectangle in image pixels.
  virtual void DrawImageRegion(const std::string& imageFile, int sx, int sy, int sw, int sh,
                               const Vec2 corners[4], Color tint) = 0;
  virtual void FillRect(Vec2 topLeft, Vec2 size, Color color) = 0;
  /// Triangles (count a multiple of 3) of a sprite's image, or of plain colour when sprite is
  /// null: interface images, their fills and round dials.
  virtual void DrawTriangles(const Sprite* /*sprite*/, const TexturedVertex* /*vertices*/,
                             size_t /*count*/, Color /*tint*/) {}
  /// One line of UTF-8 text (no tabs or newlines) in a TrueType font at a pixel size, white
  /// tinted by color, its box stretched over the corners (top-left, top-right, bottom-right,
  /// bottom-left). A font that cannot be opened draws nothing.
  virtual void DrawText(const std::string& /*fontFile*/, int /*pixelSize*/,
                        const std::string& /*utf8*/, const Vec2 /*corners*/[4], Color /*color*/) {}
  /// Limits drawing to a rectangle (screen pixels, y down) until ClearClipRect.
  virtual void SetClipRect(Vec2 /*topLeft*/, Vec2 /*size*/) {}
  virtual void ClearClipRect() {}
  virtual void End() = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace hb
