#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Color.h"
#include "Vec2.h"

namespace hb::tools {

/// What fills a shape: a flat colour, a gradient or a noise texture, evaluated in the shape's
/// local coordinates so it moves, turns and scales with the shape.
class Paint {
 public:
  enum class Kind { Solid, Linear, Radial, Noise };
  using Stops = std::vector<std::pair<double, Color>>;

  static Paint solid(const Color& c);
  static Paint linear(Vec2 from, Vec2 to, Stops stops, bool repeat);
  static Paint radial(Vec2 center, double rx, double ry, Stops stops, bool repeat);
  /// Fractal value noise mapped through `stops`; `stretch` elongates grains (brushed metal);
  /// `speckle` (0..1) sprinkles single-pixel specks of `speckColor`.
  static Paint noise(Stops stops, double scale, int octaves, uint32_t seed, Vec2 stretch,
                     double speckle, const Color& speckColor);

  Kind kind() const { return kind_; }
  /// True when every point gets the same colour, so it is evaluated once per shape.
  bool uniform() const { return kind_ == Kind::Solid; }
  Color at(Vec2 local) const;

 private:
  Color sampleStops(double t) const;

  Kind kind_ = Kind::Solid;
  Color color_;
  Stops stops_;
  Vec2 p0_, p1_;
  double rx_ = 1, ry_ = 1;
  bool repeat_ = false;
  double scale_ = 8;
  int octaves_ = 3;
  uint32_t seed_ = 0;
  Vec2 stretch_{1, 1};
  double speckle_ = 0;
  Color speckColor_;
};

}  // namespace hb::tools
