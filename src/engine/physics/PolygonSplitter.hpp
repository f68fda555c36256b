#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Vec2.hpp"

namespace hb {

/// Cuts a polygon outline into convex pieces Box2D can take (at most 8 points each): ear
/// clipping into triangles, then neighbouring pieces merged back while they stay convex.
/// A convex outline of up to 8 points comes back whole. An outline that crosses itself
/// cannot be cut; its convex hull stands in for it.
class PolygonSplitter {
 public:
  using Piece = std::vector<Vec2>;
  static constexpr size_t kMaxPoints = 8;

  /// Counter-clockwise convex pieces; empty when the outline has no area. selfCrossing is set
  /// when the hull had to stand in.
  static std::vector<Piece> Split(const std::vector<Vec2>& outline, bool* selfCrossing = nullptr);
  /// The convex hull, counter-clockwise, with points nearer than weld merged and collinear
  /// ones dropped (the same walk Box2D makes, so Box2D keeps every point it is given).
  static Piece ConvexHull(const std::vector<Vec2>& points, float weld);
  static float SignedArea(const Piece& p);

 private:
  static Piece Clean(const std::vector<Vec2>& outline);
  static bool Triangulate(const Piece& poly, std::vector<std::vector<int>>& out);
  static void Merge(const Piece& poly, std::vector<std::vector<int>>& pieces);
  static bool IsConvex(const Piece& poly, const std::vector<int>& idx);
  static std::vector<Piece> FanSplit(const Piece& convex);
};

}  // namespace hb
