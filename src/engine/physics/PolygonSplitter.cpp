/*
 * Turns an outline into convex pieces in stages driven by Split. Clean runs first, then the
 * crossing test, then the area and winding tests, because the cutting steps rely on distinct
 * neighbours, no crossings and counter-clockwise order. Convex outlines leave at once, through
 * FanSplit when too large; others go through Triangulate and then Merge. Those two pass indices
 * into one cleaned polygon, so shared edges are matched by integer and not by comparing floats. No
 * state survives a call.
 */
#include "engine/physics/PolygonSplitter.hpp"

#include <algorithm>
#include <cmath>

namespace hb {
namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

/// Collinear within float noise of the two edges' lengths.
bool Straight(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 u = b - a, v = c - b;
  // Scaling by both lengths makes this a limit on the sine of the turn, whatever the polygon's
  // size. A spike folding straight back also passes, as does a zero-length edge.
  return std::fabs(Cross(u, v)) <= 1e-6f * u.Magnitude() * v.Magnitude();
}

/// Whether segments ab and cd cross at a point inside both (touching ends do not count).
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Each pair of cross products tells which sides of one segment the other's ends lie on; a zero
  // means touching, which the strict signs below reject.
  float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesItself(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

}  // namespace

float PolygonSplitter::SignedArea(const Piece& p) {
  float a = 0;
  // Shoelace sum: positive for counter-clockwise order, negative for clockwise, zero for fewer
  // than three points.
  for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
  return a * 0.5f;
}

PolygonSplitter::Piece PolygonSplitter::Clean(const std::vector<Vec2>& outline) {
  Piece p;
  for (Vec2 v : outline) {
    // One NaN or infinite coordinate empties the whole outline, so later comparisons never meet
    // one.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
    if (p.empty() || (v - p.back()).SqrMagnitude() > 1e-12f) p.push_back(v);
  }
  while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() <= 1e-12f) p.pop_back();
  // Drop points on a straight run; each removal may straighten a neighbour, so go round again.
  for (bool changed = true; changed && p.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      size_t n = p.size();
      if (Straight(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
        // The next point has slid into slot i, so test that slot again. At i = 0 the unsigned
        // value wraps and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  return p.size() >= 3 ? p : Piece{};
}

bool PolygonSplitter::IsConvex(const Piece& poly, const std::vector<int>& idx) {
  size_t n = idx.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = poly[idx[(i + n - 1) % n]], b = poly[idx[i]], c = poly[idx[(i + 1) % n]];
    // Expects counter-clockwise order, where a right turn is negative; the tolerance lets nearly
    // straight corners pass.
    if (Cross(b - a, c - b) < -1e-6f * (b - a).Magnitude() * (c - b).Magnitude()) return false;
  }
  return true;
}

bool PolygonSplitter::Triangulate(const Piece& poly, std::vector<std::vector<int>>& out) {
  std::vector<int> idx(poly.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
  // Each pass cuts one ear, a corner whose triangle holds no other remaining point, so n points
  // normally give n - 2 triangles.
  while (idx.size() > 3) {
    size_t m = idx.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
      if (Cross(poly[b] - poly[a], poly[c] - poly[b]) <= 0) continue;  // reflex or straight
      bool blocked = false;
      for (int j : idx) {
        if (j == a || j == b || j == c) continue;
        if (InTriangle(poly[j], poly[a], poly[b], poly[c])) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      out.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) {
      // What is left may be a flat sliver (points on one line): nothing to keep.
      Piece rest;
      for (int j : idx) rest.push_back(poly[j]);
      // False makes Split use the hull and ignore the triangles already in out; true keeps them.
      return std::fabs(SignedArea(rest)) <= 1e-9f;
    }
  }
  out.push_back(idx);
  return true;
}

void PolygonSplitter::Merge(const Piece& poly, std::vector<std::vector<int>>& pieces) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        const auto& A = pieces[i];
        const auto& B = pieces[j];
        // A shared edge runs u -> v in A and v -> u in B.
        for (size_t ia = 0; ia < A.size() && !merged; ++ia) {
          int u = A[ia], v = A[(ia + 1) % A.size()];
          auto jb = std::find(B.begin(), B.end(), v);
          if (jb == B.end()) continue;
          size_t ib = static_cast<size_t>(jb - B.begin());
          if (B[(ib + 1) % B.size()] != u) continue;
          std::vector<int> joined;
          // Walk A from v round to u, then add B's points after u and before v. Triangles 0,1,2
          // and 0,2,3 share edge 2 -> 0 and give 0,1,2,3.
          for (size_t k = 0; k < A.size(); ++k) joined.push_back(A[(ia + 1 + k) % A.size()]);
          for (size_t k = 2; k < B.size(); ++k) joined.push_back(B[(ib + k) % B.size()]);
          // Points left on a straight run by the join count for nothing; drop them.
          for (size_t k = 0; k < joined.size() && joined.size() > 3;) {
            size_t n = joined.size();
            if (Straight(poly[joined[(k + n - 1) % n]], poly[joined[k]], poly[joined[(k + 1) % n]]))
              joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(k));
            else
              ++k;
          }
          if (joined.size() > kMaxPoints || !IsConvex(poly, joined)) continue;
          pieces[i] = std::move(joined);
          // j is greater than i, so erasing it leaves the joined piece in place; the scan then
          // restarts, since the larger piece may fit neighbours refused before.
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
}

std::vector<PolygonSplitter::Piece> PolygonSplitter::FanSplit(const Piece& convex) {
  std::vector<Piece> out;
  // Each piece starts at point 0 and repeats the previous piece's last point, hence the step of 6.
  // Ten points give 0..7 and then 0,7,8,9.
  for (size_t start = 1; start + 1 < convex.size(); start += kMaxPoints - 2) {
    Piece p{convex[0]};
    for (size_t k = start; k < convex.size() && p.size() < kMaxPoints; ++k) p.push_back(convex[k]);
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<PolygonSplitter::Piece> PolygonSplitter::Split(const std::vector<Vec2>& outline,
                                                           bool* selfCrossing) {
  if (selfCrossing) *selfCrossing = false;
  Piece poly = Clean(outline);
  if (poly.empty()) return {};
  // Tested before the area, since a symmetric bow-tie such as (0,0), (1,1), (1,0), (0,1) sums to
  // zero and would be dropped as flat.
  if (CrossesItself(poly)) {
    if (selfCrossing) *selfCrossing = true;
    Piece hull = ConvexHull(poly, 0.0f);
    if (hull.size() < 3) return {};
    return hull.size() <= kMaxPoints ? std::vector<Piece>{hull} : FanSplit(hull);
  }
  float area = SignedArea(poly);
  if (std::fabs(area) <= 1e-9f) return {};
  // Ear clipping and IsConvex both read a left turn as convex, so a clockwise outline is turned
  // round first.
  if (area < 0) std::reverse(poly.begin(), poly.end());

  std::vector<int> all(poly.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  if (IsConvex(poly, all))
    return poly.size() <= kMaxPoints ? std::vector<Piece>{poly} : FanSplit(poly);

  std::vector<std::vector<int>> tris;
  if (!Triangulate(poly, tris)) {
    if (selfCrossing) *selfCrossing = true;
    Piece hull = ConvexHull(poly, 0.0f);
    if (hull.size() < 3) return {};
    return hull.size() <= kMaxPoints ? std::vector<Piece>{hull} : FanSplit(hull);
  }
  Merge(poly, tris);
  std::vector<Piece> out;
  for (auto& idx : tris) {
    Piece p;
    for (int i : idx) p.push_back(poly[i]);
    out.push_back(std::move(p));
  }
  return out;
}

PolygonSplitter::Piece PolygonSplitter::ConvexHull(const std::vector<Vec2>& points, float weld) {
  Piece ps;
  for (Vec2 v : points) {
    bool unique = true;
    for (Vec2 q : ps)
      if ((v - q).SqrMagnitude() < weld * weld || v == q) {
        unique = false;
        break;
      }
    if (unique) ps.push_back(v);
  }
  size_t n = ps.size();
  if (n < 3) return {};
  size_t i0 = 0;
  // The rightmost point, lowest on a tie, is sure to be a hull corner, so the walk can start and
  // end there.
  for (size_t i = 1; i < n; ++i)
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
  Piece hull;
  size_t ih = i0;
  for (;;) {
    hull.push_back(ps[ih]);
    size_t ie = 0;
    for (size_t j = 1; j < n; ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      Vec2 r = ps[ie] - hull.back(), v = ps[j] - hull.back();
      float c = Cross(r, v);
      // A candidate clockwise of the current choice replaces it, leaving the other points to the
      // left of the edge; among collinear ones the farthest wins, which skips those between.
      if (c < 0.0f) ie = j;
      if (c == 0.0f && v.SqrMagnitude() > r.SqrMagnitude()) ie = j;
    }
    ih = ie;
    if (ie == i0) break;
    if (hull.size() > n) return {};  // float trouble: never loop for ever
  }
  return hull;
}

}  // namespace hb
