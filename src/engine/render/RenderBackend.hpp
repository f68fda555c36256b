#pragma once
#include <filesystem>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

struct Sprite;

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
  virtual void End() = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace hb
