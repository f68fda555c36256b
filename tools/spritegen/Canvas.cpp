/*
 * Stores and combines premultiplied float pixels, four per pixel in row order, and derives new
 * layers from them. Single pixels, same-sized layers and offset pictures all end in one blend
 * routine, which expects a source already multiplied by its alpha. Blur, outline and shadow leave
 * their canvas untouched and return a new one of the same size, while tint and clip change pixels
 * in place. Bytes enter and leave as straight alpha, so multiplying and dividing by alpha happens
 * only at those two borders. Colour may rise above 1 while layers add up and is clamped only on
 * export.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace hb::tools {
namespace {

/// Source-premultiplied pixel s onto destination d.
void blendPremul(float* d, const float* s, BlendMode mode) {
  // Every formula below relies on s already holding colour times alpha. Modes that change coverage
  // scale or add colour along with it, so the destination stays premultiplied.
  float sa = s[3];
  switch (mode) {
    case BlendMode::Normal:
      for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * (1.0f - sa);
      break;
    case BlendMode::Add:
      for (int i = 0; i < 3; ++i) d[i] += s[i];
      d[3] = sa + d[3] * (1.0f - sa);
      break;
    case BlendMode::Screen:
      // The result s + d - s*d stays within 0..1 when both inputs do: 0.5 over 0.5 gives 0.75,
      // where Add would give 1.
      for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] - s[i] * d[i];
      break;
    case BlendMode::Multiply:
      if (sa > 0.0f) {
        // The factor fades from 1 to the source colour as alpha rises: colour 0.5 at alpha 0.5
        // arrives as 0.25, giving 0.25 + 0.5 = 0.75. Alpha is left alone.
        for (int i = 0; i < 3; ++i) d[i] *= s[i] + (1.0f - sa);
      }
      break;
    case BlendMode::Atop:
      // The source is weighted by the existing alpha, which this loop does not change, so empty
      // pixels stay empty.
      for (int i = 0; i < 3; ++i) d[i] = s[i] * d[3] + d[i] * (1.0f - sa);
      break;
    case BlendMode::Erase:
      for (int i = 0; i < 4; ++i) d[i] *= (1.0f - sa);
      break;
  }
}

// Builds 2 * radius + 1 weights centred on index radius. Cutting off at three sigma leaves out
// very little of the curve; sigma 2 gives radius 6 and 13 weights. Sigma must be above zero
// because it divides.
std::vector<float> gaussianKernel(double sigma) {
  int radius = std::max(1, static_cast<int>(std::ceil(sigma * 3.0)));
  std::vector<float> k(static_cast<size_t>(radius) * 2 + 1);
  double sum = 0.0;
  for (int i = -radius; i <= radius; ++i) {
    double w = std::exp(-(i * i) / (2.0 * sigma * sigma));
    k[static_cast<size_t>(i + radius)] = static_cast<float>(w);
    sum += w;
  }
  // Makes the weights add up to 1, so flat areas keep their brightness after a blur.
  for (auto& w : k) w = static_cast<float>(w / sum);
  return k;
}

}  // namespace

// Negative sizes become 0. The buffer size uses the members already clamped, which works because
// width_ and height_ are declared before data_.
Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      data_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

// Pixels outside the canvas are ignored, so callers can draw across an edge. The colour's own
// alpha and the coverage multiply: alpha 0.5 at amount 0.5 blends with 0.25.
void Canvas::blendPixel(int x, int y, const Color& c, double amount, BlendMode mode) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float a = static_cast<float>(std::clamp(c.a * amount, 0.0, 1.0));
  if (a <= 0.0f) return;
  float s[4] = {static_cast<float>(c.r) * a, static_cast<float>(c.g) * a,
                static_cast<float>(c.b) * a, a};
  blendPremul(pixel(x, y), s, mode);
}

void Canvas::composite(const Canvas& src, double opacity, BlendMode mode) {
  // A size mismatch leaves the canvas unchanged without an error.
  if (src.width_ != width_ || src.height_ != height_) return;
  auto op = static_cast<float>(std::clamp(opacity, 0.0, 1.0));
  if (op <= 0.0f) return;
  const size_t n = static_cast<size_t>(width_) * height_;
  for (size_t i = 0; i < n; ++i) {
    const float* sp = &src.data_[i * 4];
    // A pixel without alpha changes nothing in most modes, but Add can still contribute colour
    // from it, so it is skipped there only if its colour is empty too.
    if (sp[3] <= 0.0f && (mode != BlendMode::Add || (sp[0] + sp[1] + sp[2]) <= 0.0f)) continue;
    // Scaling all four channels lowers opacity and keeps the pixel premultiplied.
    float s[4] = {sp[0] * op, sp[1] * op, sp[2] * op, sp[3] * op};
    blendPremul(&data_[i * 4], s, mode);
  }
}

void Canvas::drawAt(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.height_; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < src.width_; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= width_) continue;
      blendPremul(pixel(tx, ty), src.pixel(x, y), BlendMode::Normal);
    }
  }
}

// Runs a horizontal pass into tmp, then a vertical pass over tmp, which equals a full
// two-dimensional Gaussian at 2 * (2r + 1) reads per pixel instead of (2r + 1) squared. A tiny
// sigma returns a plain copy.
Canvas Canvas::blurred(double sigma) const {
  if (sigma <= 0.05 || empty()) return *this;
  std::vector<float> k = gaussianKernel(sigma);
  const int r = static_cast<int>(k.size() / 2);
  Canvas tmp(width_, height_);
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int i = -r; i <= r; ++i) {
        int sx = x + i;
        // Samples beyond the edge count as transparent and the weights are not rescaled, so shapes
        // touching the border fade there.
        if (sx < 0 || sx >= width_) continue;
        const float* p = pixel(sx, y);
        float w = k[static_cast<size_t>(i + r)];
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * w;
      }
      std::copy(acc, acc + 4, tmp.pixel(x, y));
    }
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (int i = -r; i <= r; ++i) {
        int sy = y + i;
        if (sy < 0 || sy >= height_) continue;
        const float* p = tmp.pixel(x, sy);
        float w = k[static_cast<size_t>(i + r)];
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * w;
      }
      std::copy(acc, acc + 4, out.pixel(x, y));
    }
  }
  return out;
}

Canvas Canvas::outlineLayer(double radius, const Color& color) const {
  Canvas out(width_, height_);
  if (radius <= 0.0) return out;
  // Half a pixel is added for the soft rim: radius 2 searches offsets up to 3.
  const int r = static_cast<int>(std::ceil(radius + 0.5));
  // Offsets inside the disc with their anti-aliased weight.
  struct Tap {
    int dx, dy;
    float w;
  };
  std::vector<Tap> taps;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      // Weight falls from 1 to 0 over one pixel centred on the radius. With radius 2, distance 1
      // gives 1, distance 2 gives 0.5 and distance 3 gives 0.
      double w = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
      if (w > 0.0) taps.push_back({dx, dy, static_cast<float>(w)});
    }
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float best = 0.0f;
      for (const Tap& t : taps) {
        int sx = x + t.dx;
        int sy = y + t.dy;
        if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
        // Takes the strongest neighbour rather than a sum, so overlapping contributions do not
        // thicken the edge. The zero offset is among the taps, so the layer also fills the
        // original shape.
        best = std::max(best, alpha(sx, sy) * t.w);
        if (best >= 1.0f) break;
      }
      float a = best * static_cast<float>(color.a);
      float* p = out.pixel(x, y);
      p[0] = static_cast<float>(color.r) * a;
      p[1] = static_cast<float>(color.g) * a;
      p[2] = static_cast<float>(color.b) * a;
      p[3] = a;
    }
  }
  return out;
}

Canvas Canvas::shadowLayer(double dx, double dy, double sigma, const Color& color) const {
  Canvas shifted(width_, height_);
  // Bilinear shift so fractional offsets animate smoothly.
  double fx = std::floor(dx);
  double fy = std::floor(dy);
  auto ix = static_cast<int>(fx);
  auto iy = static_cast<int>(fy);
  auto tx = static_cast<float>(dx - fx);
  auto ty = static_cast<float>(dy - fy);
  auto sample = [&](int x, int y) {
    return (x < 0 || y < 0 || x >= width_ || y >= height_) ? 0.0f : alpha(x, y);
  };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int sx = x - ix;
      int sy = y - iy;
      // Each output pixel mixes the four source pixels it came from. With dx = 1.25 and dy = 0, it
      // takes 75% from x - 1 and 25% from x - 2.
      float a = sample(sx, sy) * (1 - tx) * (1 - ty) + sample(sx - 1, sy) * tx * (1 - ty) +
                sample(sx, sy - 1) * (1 - tx) * ty + sample(sx - 1, sy - 1) * tx * ty;
      a *= static_cast<float>(color.a);
      float* p = shifted.pixel(x, y);
      p[0] = static_cast<float>(color.r) * a;
      p[1] = static_cast<float>(color.g) * a;
      p[2] = static_cast<float>(color.b) * a;
      p[3] = a;
    }
  }
  return shifted.blurred(sigma);
}

void Canvas::tint(const Color& color, double amount) {
  auto t = static_cast<float>(std::clamp(amount, 0.0, 1.0));
  const size_t n = static_cast<size_t>(width_) * height_;
  for (size_t i = 0; i < n; ++i) {
    float* p = &data_[i * 4];
    float a = p[3];
    // The target is multiplied by the pixel's alpha to match the stored form. The tint colour's
    // own alpha is not used.
    p[0] += (static_cast<float>(color.r) * a - p[0]) * t;
    p[1] += (static_cast<float>(color.g) * a - p[1]) * t;
    p[2] += (static_cast<float>(color.b) * a - p[2]) * t;
  }
}

void Canvas::clipTo(const Canvas& mask) {
  if (mask.width_ != width_ || mask.height_ != height_) return;
  const size_t n = static_cast<size_t>(width_) * height_;
  for (size_t i = 0; i < n; ++i) {
    float m = std::clamp(mask.data_[i * 4 + 3], 0.0f, 1.0f);
    for (int c = 0; c < 4; ++c) data_[i * 4 + c] *= m;
  }
}

std::vector<uint8_t> Canvas::toRgba8() const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  const size_t n = static_cast<size_t>(width_) * height_;
  auto to8 = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (size_t i = 0; i < n; ++i) {
    const float* p = &data_[i * 4];
    float a = std::clamp(p[3], 0.0f, 1.0f);
    uint8_t a8 = to8(a);
    // Pixels whose alpha rounds to 0 are written as zeros, which also keeps the division below
    // away from a zero alpha.
    if (a8 == 0) {
      out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
      continue;
    }
    // Dividing by alpha restores the straight colour; sums from Add that exceed the alpha are
    // clamped to 255 here.
    for (int c = 0; c < 3; ++c) out[i * 4 + c] = to8(p[c] / a);
    out[i * 4 + 3] = a8;
  }
  return out;
}

// Reads width * height * 4 bytes from rgba, which must hold that many, and multiplies colour by
// alpha on the way in.
Canvas Canvas::fromRgba8(int width, int height, const uint8_t* rgba) {
  Canvas c(width, height);
  const size_t n = static_cast<size_t>(c.width_) * c.height_;
  for (size_t i = 0; i < n; ++i) {
    float a = rgba[i * 4 + 3] / 255.0f;
    for (int k = 0; k < 3; ++k) c.data_[i * 4 + k] = rgba[i * 4 + k] / 255.0f * a;
    c.data_[i * 4 + 3] = a;
  }
  return c;
}

}  // namespace hb::tools
