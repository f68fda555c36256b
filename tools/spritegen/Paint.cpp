/*
 * Computes the colour of a fill at a point in local space. The factories store the settings of one
 * kind and force scales, radii and counts into usable ranges, so that at() can divide by them
 * unchecked. For gradients and noise, at() reduces the point to a single number and sampleStops
 * turns that into a colour.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

#include "Hash.h"

namespace hb::tools {

Paint Paint::solid(const Color& c) {
  Paint p;
  p.kind_ = Kind::Solid;
  p.color_ = c;
  return p;
}

Paint Paint::linear(Vec2 from, Vec2 to, Stops stops, bool repeat) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.p0_ = from;
  p.p1_ = to;
  p.stops_ = std::move(stops);
  p.repeat_ = repeat;
  return p;
}

Paint Paint::radial(Vec2 center, double rx, double ry, Stops stops, bool repeat) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.p0_ = center;
  // The sign is dropped and zero is lifted to a tiny radius, because at() divides by both values.
  p.rx_ = std::max(1e-6, std::fabs(rx));
  p.ry_ = std::max(1e-6, std::fabs(ry));
  p.stops_ = std::move(stops);
  p.repeat_ = repeat;
  return p;
}

Paint Paint::noise(Stops stops, double scale, int octaves, uint32_t seed, Vec2 stretch,
                   double speckle, const Color& speckColor) {
  Paint p;
  p.kind_ = Kind::Noise;
  p.stops_ = std::move(stops);
  p.scale_ = std::max(0.25, scale);
  p.octaves_ = std::clamp(octaves, 1, 8);
  p.seed_ = seed;
  p.stretch_ = {std::max(0.01, stretch.x), std::max(0.01, stretch.y)};
  p.speckle_ = std::clamp(speckle, 0.0, 1.0);
  p.speckColor_ = speckColor;
  return p;
}

// Stops must be in ascending order of position, since the scan takes the first one at or beyond t.
// An empty list gives a default Color.
Color Paint::sampleStops(double t) const {
  if (stops_.empty()) return {};
  if (repeat_) {
    // Keeps the fractional part, also below zero: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    t = t - std::floor(t);
  } else {
    t = std::clamp(t, 0.0, 1.0);
  }
  if (t <= stops_.front().first) return stops_.front().second;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].first) {
      double span = stops_[i].first - stops_[i - 1].first;
      // With stops at 0.2 and 0.6, t = 0.3 gives u = 0.25. Stops that practically coincide yield
      // the later colour instead of a division by almost zero.
      double u = span > 1e-12 ? (t - stops_[i - 1].first) / span : 1.0;
      return Color::lerp(stops_[i - 1].second, stops_[i].second, u);
    }
  }
  return stops_.back().second;
}

Color Paint::at(Vec2 local) const {
  switch (kind_) {
    case Kind::Solid:
      return color_;
    case Kind::Linear: {
      Vec2 d = p1_ - p0_;
      double len2 = d.dot(d);
      // Projects the point onto the line from p0_ to p1_: for (0, 0) to (10, 0), the point (5, 3)
      // gives 50 / 100 = 0.5. Coinciding ends give 0.
      double t = len2 > 1e-12 ? (local - p0_).dot(d) / len2 : 0.0;
      return sampleStops(t);
    }
    case Kind::Radial: {
      double dx = (local.x - p0_.x) / rx_;
      double dy = (local.y - p0_.y) / ry_;
      return sampleStops(std::sqrt(dx * dx + dy * dy));
    }
    case Kind::Noise: {
      double x = local.x / (scale_ * stretch_.x);
      double y = local.y / (scale_ * stretch_.y);
      double sum = 0.0;
      double amp = 1.0;
      double norm = 0.0;
      for (int o = 0; o < octaves_; ++o) {
        // Each octave has twice the frequency and half the weight of the one before, with its own
        // seed so the patterns differ. Dividing by the summed weights, 1.75 for three octaves,
        // undoes the growth.
        sum += Hash::valueNoise2(x, y, seed_ + static_cast<uint32_t>(o) * 101U) * amp;
        norm += amp;
        amp *= 0.5;
        x *= 2.0;
        y *= 2.0;
      }
      // Stretch the contrast a little: averaged octaves bunch up around the middle.
      double v = std::clamp((sum / norm - 0.5) * 1.6 + 0.5, 0.0, 1.0);
      Color c = sampleStops(v);
      if (speckle_ > 0.0) {
        // A speck covers one square unit of local space, so it grows with the shape's scale.
        // Rounding down, not towards zero, keeps the cells around zero the same size.
        auto ix = static_cast<int32_t>(std::floor(local.x));
        auto iy = static_cast<int32_t>(std::floor(local.y));
        double h = Hash::lattice(ix, iy, seed_ ^ 0xA5A5U);
        if (h < speckle_) {
          // The speck colour's alpha sets how strongly it is mixed in; the alpha from the stops is
          // kept.
          double k = speckColor_.a;
          c = {c.r + (speckColor_.r - c.r) * k, c.g + (speckColor_.g - c.g) * k,
               c.b + (speckColor_.b - c.b) * k, c.a};
        }
      }
      return c;
    }
  }
  return color_;
}

}  // namespace hb::tools
