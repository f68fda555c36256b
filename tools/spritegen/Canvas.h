#pragma once

#include <cstdint>
#include <vector>

#include "BlendMode.h"
#include "Color.h"

namespace hb::tools {

/// Floating-point RGBA picture with premultiplied alpha, the surface every recipe draws on.
class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  /// Premultiplied RGBA of one pixel (4 floats).
  float* pixel(int x, int y) { return &data_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const float* pixel(int x, int y) const {
    return &data_[(static_cast<size_t>(y) * width_ + x) * 4];
  }
  float alpha(int x, int y) const { return pixel(x, y)[3]; }

  /// Combines a straight colour with coverage `amount` (0..1) into one pixel.
  void blendPixel(int x, int y, const Color& c, double amount, BlendMode mode);
  /// Composites a same-sized canvas onto this one.
  void composite(const Canvas& src, double opacity, BlendMode mode);
  /// Composites `src` with its top-left corner at (dx, dy), clipped to this canvas.
  void drawAt(const Canvas& src, int dx, int dy);

  /// Gaussian blur of all channels; sigma in pixels.
  Canvas blurred(double sigma) const;
  /// Alpha of this canvas grown by `radius` pixels (anti-aliased), as a flat colour layer.
  Canvas outlineLayer(double radius, const Color& color) const;
  /// A layer of `color` whose alpha is this canvas' alpha shifted by (dx, dy) and blurred.
  Canvas shadowLayer(double dx, double dy, double sigma, const Color& color) const;
  /// Moves colours toward `color` by `amount`, keeping coverage.
  void tint(const Color& color, double amount);
  /// Multiplies every pixel by the alpha of `mask` (same size).
  void clipTo(const Canvas& mask);

  /// Straight-alpha 8-bit RGBA, rows top to bottom.
  std::vector<uint8_t> toRgba8() const;
  static Canvas fromRgba8(int width, int height, const uint8_t* rgba);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> data_;
};

}  // namespace hb::tools
