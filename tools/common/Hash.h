#pragma once

#include <cmath>
#include <cstdint>

namespace hb::tools {

/// Deterministic hashing and value noise, so every generated asset is identical on every build.
class Hash {
 public:
  static uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
  }

  static uint32_t mix2(int32_t x, int32_t y, uint32_t seed) {
    return mix(static_cast<uint32_t>(x) * 0x9E3779B1U ^ mix(static_cast<uint32_t>(y) + seed));
  }

  /// Value in [0, 1) for a lattice point.
  static double lattice(int32_t x, int32_t y, uint32_t seed) {
    return (mix2(x, y, seed) >> 8) * (1.0 / 16777216.0);
  }

  /// Value in [0, 1) for any real number; nearby inputs give unrelated outputs.
  static double unit(double x) {
    auto q = static_cast<int64_t>(std::llround(x * 4096.0));
    uint32_t h = mix(static_cast<uint32_t>(q) ^ mix(static_cast<uint32_t>(q >> 32) + 0x51ED27U));
    return (h >> 8) * (1.0 / 16777216.0);
  }

  /// Smooth 1D value noise in [0, 1).
  static double valueNoise1(double x) {
    double fl = std::floor(x);
    double fr = x - fl;
    auto i = static_cast<int32_t>(fl);
    double a = lattice(i, 0, 17U);
    double b = lattice(i + 1, 0, 17U);
    double s = fr * fr * (3.0 - 2.0 * fr);
    return a + (b - a) * s;
  }

  /// Smooth 2D value noise in [0, 1).
  static double valueNoise2(double x, double y, uint32_t seed) {
    double fx = std::floor(x);
    double fy = std::floor(y);
    auto ix = static_cast<int32_t>(fx);
    auto iy = static_cast<int32_t>(fy);
    double tx = x - fx;
    double ty = y - fy;
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    double a = lattice(ix, iy, seed);
    double b = lattice(ix + 1, iy, seed);
    double c = lattice(ix, iy + 1, seed);
    double d = lattice(ix + 1, iy + 1, seed);
    double top = a + (b - a) * tx;
    double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
  }
};

}  // namespace hb::tools
