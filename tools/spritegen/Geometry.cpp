/*
 * Computes point lists for shapes and turns paths into fillable stroke pieces. Curved shapes
 * choose their number of points from their radius in pixels, so callers must pass the scale that
 * matches the final size. Random shapes draw their variation from hashes of a position and the
 * caller's seed and keep no state between calls. Strokes are not traced as one outline: each
 * segment, join and cap becomes its own small polygon, and these overlap freely. That only works
 * because the pieces all wind the same way.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Hash.h"

namespace hb::tools {
namespace {

constexpr double kPi = std::numbers::pi;

/// Segments for a full turn of radius r pixels: chord error stays below ~0.1 px.
int segmentsFor(double radiusPixels) {
  double r = std::max(0.5, radiusPixels);
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(r) * 8.0)), 12, 720);
}

// Reverses a polygon whose area is negative. Overlapping pieces with opposite directions would
// cancel in a signed winding sum and leave holes.
void orientPositive(Geometry::Points& pts) {
  if (Geometry::signedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
}

Geometry::Points disc(Vec2 c, double r, double pixelScale) {
  int n = std::clamp(segmentsFor(r * pixelScale), 8, 128);
  Geometry::Points pts;
  pts.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double a = 2.0 * kPi * i / n;
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  orientPositive(pts);
  return pts;
}

}  // namespace

double Geometry::signedArea2(const Points& pts) {
  double a = 0.0;
  // Sums the cross products around the closed loop, the last point pairing with the first. The
  // unit square (0,0), (1,0), (1,1), (0,1) gives 2; empty lists and single points give 0.
  for (size_t i = 0; i < pts.size(); ++i) a += pts[i].cross(pts[(i + 1) % pts.size()]);
  return a;
}

Geometry::Points Geometry::rect(double x, double y, double w, double h, double radius,
                                double pixelScale) {
  // A negative size extends the other way: x = 10 with w = -4 becomes x = 6 with w = 4.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  // Limits the radius to half the shorter side, so opposite corners cannot overlap.
  double r = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
  if (r <= 1e-9) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Points pts;
  int quarter = std::max(3, segmentsFor(r * pixelScale) / 4);
  auto corner = [&](Vec2 c, double startDeg) {
    for (int i = 0; i <= quarter; ++i) {
      double a = (startDeg + 90.0 * i / quarter) * kPi / 180.0;
      pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
  };
  // Corners run from top right through bottom right and bottom left to top left, in the same
  // direction as the sharp rectangle. The straight sides arise between the last point of one
  // corner and the first of the next.
  corner({x + w - r, y + r}, -90);
  corner({x + w - r, y + h - r}, 0);
  corner({x + r, y + h - r}, 90);
  corner({x + r, y + r}, 180);
  return pts;
}

Geometry::Points Geometry::ellipse(Vec2 c, double rx, double ry, double pixelScale) {
  return arc(c, rx, ry, 0.0, 360.0, pixelScale);
}

Geometry::Points Geometry::arc(Vec2 c, double rx, double ry, double a0, double a1,
                               double pixelScale) {
  double sweep = a1 - a0;
  bool full = std::fabs(sweep) >= 360.0 - 1e-9;
  int n = segmentsFor(std::max(std::fabs(rx), std::fabs(ry)) * pixelScale);
  // Uses only the share of a full turn that is swept: 90 degrees at a radius of 16 pixels gives 8
  // steps.
  n = std::max(2, static_cast<int>(std::ceil(n * std::min(1.0, std::fabs(sweep) / 360.0))));
  Points pts;
  // A full turn leaves out the end point, which would repeat the first; an open arc includes both
  // ends.
  int count = full ? n : n + 1;
  pts.reserve(static_cast<size_t>(count));
  // Chords cut inside the curve; pushing the corners out a little keeps the enclosed area
  // equal to the true ellipse's, so small circles do not come out slightly shrunk.
  double step = std::fabs(sweep) * kPi / 180.0 / n;
  // A chord triangle's area goes with sin(step) and the true sector's with step, so the radius
  // grows by the root of their ratio, about 1.023 at 12 segments. A zero sweep keeps 1 to avoid
  // dividing by zero.
  double k = step > 1e-9 ? std::sqrt(step / std::sin(step)) : 1.0;
  for (int i = 0; i < count; ++i) {
    double a = (a0 + sweep * i / n) * kPi / 180.0;
    pts.push_back({c.x + std::cos(a) * rx * k, c.y + std::sin(a) * ry * k});
  }
  return pts;
}

Geometry::Points Geometry::ngon(Vec2 c, double r, int sides, double inner, double angleDeg) {
  sides = std::clamp(sides, 3, 256);
  Points pts;
  bool star = inner > 0.0;
  int count = star ? sides * 2 : sides;
  for (int i = 0; i < count; ++i) {
    // Subtracting 90 degrees puts the first corner at the top, as y grows downwards. A star
    // doubles the count, so 5 sides give 10 points with the odd ones at the inner radius.
    double a = (angleDeg - 90.0) * kPi / 180.0 + 2.0 * kPi * i / count;
    double rr = (star && (i % 2 == 1)) ? inner : r;
    pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
  }
  return pts;
}

Geometry::Points Geometry::blob(Vec2 c, double r, int lobes, double jitter, uint32_t seed,
                                double pixelScale) {
  lobes = std::clamp(lobes, 3, 64);
  // Random radii at the lobes, interpolated with a smooth periodic curve.
  std::vector<double> radii(static_cast<size_t>(lobes));
  for (int i = 0; i < lobes; ++i) {
    double h = Hash::lattice(i, 3, seed);
    // Maps a hash in 0..1 to a change of either sign: radius 10 with jitter 0.2 gives lobes
    // between 8 and 12.
    radii[static_cast<size_t>(i)] = r * (1.0 + jitter * (h * 2.0 - 1.0));
  }
  // Keeps at least six points per lobe, so small blobs still show their bumps.
  int n = std::max(lobes * 6, segmentsFor(r * pixelScale));
  Points pts;
  for (int i = 0; i < n; ++i) {
    double u = static_cast<double>(i) * lobes / n;
    int k = static_cast<int>(std::floor(u));
    double t = u - k;
    // Wraps indices around the ring. The second modulo is needed because -1 % 5 is -1 in C++;
    // adding 5 makes it 4, the last lobe.
    auto at = [&](int j) { return radii[static_cast<size_t>(((j % lobes) + lobes) % lobes)]; };
    // Catmull-Rom through the lobe radii.
    double p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    double rr = 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                       (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
    double a = 2.0 * kPi * i / n;
    pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
  }
  return pts;
}

// Splits each segment at its midpoint and pushes that point sideways, once per level. Earlier
// points never move, so the path still starts at a and ends at b. Depth 3 gives 9 points and the
// limit of 8 gives 257.
Geometry::Points Geometry::bolt(Vec2 a, Vec2 b, int depth, double jitter, uint32_t seed) {
  depth = std::clamp(depth, 0, 8);
  Points pts = {a, b};
  double spread = jitter;
  uint32_t counter = 0;
  for (int level = 0; level < depth; ++level) {
    Points next;
    next.reserve(pts.size() * 2);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      Vec2 p = pts[i];
      Vec2 q = pts[i + 1];
      Vec2 mid = (p + q) * 0.5;
      Vec2 n = (q - p).perp().normalized();
      // The counter runs on across levels, so each midpoint hashes a different position.
      double h = Hash::lattice(static_cast<int32_t>(counter++), level, seed) * 2.0 - 1.0;
      next.push_back(p);
      next.push_back(mid + n * (h * spread));
    }
    next.push_back(pts.back());
    pts = std::move(next);
    // Shorter segments get smaller kinks: a jitter of 10 continues with 5.5, then about 3.
    spread *= 0.55;
  }
  return pts;
}

// Replaces each segment by its points at one and three quarters, which cuts the corners. Each
// round doubles the point count, open or closed, so 10 points become 640 after the limit of 6
// rounds. Paths under three points come back unchanged.
Geometry::Points Geometry::smooth(const Points& pts, bool closed, int iterations) {
  Points cur = pts;
  for (int it = 0; it < std::clamp(iterations, 0, 6); ++it) {
    if (cur.size() < 3) return cur;
    Points next;
    size_t n = cur.size();
    if (!closed) next.push_back(cur.front());
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
      Vec2 p = cur[i];
      Vec2 q = cur[(i + 1) % n];
      next.push_back(p * 0.75 + q * 0.25);
      next.push_back(p * 0.25 + q * 0.75);
    }
    if (!closed) next.push_back(cur.back());
    cur = std::move(next);
  }
  return cur;
}

Contours Geometry::stroke(const Points& input, bool closed, double width, LineCap cap,
                          LineJoin join, double pixelScale) {
  Contours out;
  if (width <= 0.0 || input.empty()) return out;
  const double hw = width / 2.0;
  // Drop repeated points, which have no direction.
  Points pts;
  for (const Vec2& p : input) {
    if (pts.empty() || (p - pts.back()).length() > 1e-9) pts.push_back(p);
  }
  // A closed path may repeat its first point at the end; dropping it avoids a closing segment of
  // zero length.
  if (closed && pts.size() > 1 && (pts.front() - pts.back()).length() <= 1e-9) pts.pop_back();
  // A path that collapses to one point becomes a dot: a disc for round caps, a square for square
  // caps and nothing for butt caps.
  if (pts.size() == 1) {
    if (cap == LineCap::Round) out.push_back(disc(pts[0], hw, pixelScale));
    if (cap == LineCap::Square) {
      Points sq = {pts[0] + Vec2{-hw, -hw}, pts[0] + Vec2{hw, -hw}, pts[0] + Vec2{hw, hw},
                   pts[0] + Vec2{-hw, hw}};
      orientPositive(sq);
      out.push_back(sq);
    }
    return out;
  }
  const size_t n = pts.size();
  const size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs; ++i) {
    Vec2 a = pts[i];
    Vec2 b = pts[(i + 1) % n];
    Vec2 d = (b - a).normalized();
    if (!closed && cap == LineCap::Square) {
      // Square caps lengthen only the outer ends of the first and last segments by half the width.
      if (i == 0) a = a - d * hw;
      if (i + 1 == segs) b = b + d * hw;
    }
    Vec2 nrm = d.perp() * hw;
    Points quad = {a + nrm, b + nrm, b - nrm, a - nrm};
    orientPositive(quad);
    out.push_back(std::move(quad));
  }
  // Joins fill the wedge left open on the outside of each bend.
  const size_t firstJoin = closed ? 0 : 1;
  const size_t lastJoin = closed ? n : n - 1;
  for (size_t i = firstJoin; i < lastJoin; ++i) {
    Vec2 p = pts[i];
    Vec2 d1 = (p - pts[(i + n - 1) % n]).normalized();
    Vec2 d2 = (pts[(i + 1) % n] - p).normalized();
    double turn = d1.cross(d2);
    // Mirrors both normals with the direction of the turn, so left and right bends share the code
    // below.
    double side = turn < 0 ? -1.0 : 1.0;
    Vec2 n1 = d1.perp() * (hw * side);
    Vec2 n2 = d2.perp() * (hw * side);
    double cosTurn = std::clamp(d1.dot(d2), -1.0, 1.0);
    if (cosTurn > 0.9999) continue;  // straight on
    bool sharp = cosTurn < 0.94;     // more than ~20 degrees
    // Only clear bends get a full disc; gentler ones fall through to the plain triangle, which is
    // nearly as round there and has far fewer points.
    if (join == LineJoin::Round && sharp) {
      out.push_back(disc(p, hw, pixelScale));
      continue;
    }
    if (join == LineJoin::Miter) {
      Vec2 m = (n1 + n2).normalized();
      // This is the cosine of half the turn, and the tip lies hw / proj from the corner. A right
      // angle gives 0.707, so the tip is 1.41 half widths out. Turns too sharp for the limit fall
      // back to the bevel.
      double proj = m.dot(n1) / hw;
      if (proj > 0.25) {  // miter no longer than 4 half widths
        Points wedge = {p, p + n1, p + m * (hw / proj), p + n2};
        orientPositive(wedge);
        out.push_back(std::move(wedge));
        continue;
      }
    }
    Points wedge = {p, p + n1, p + n2};
    orientPositive(wedge);
    out.push_back(std::move(wedge));
  }
  if (!closed && cap == LineCap::Round) {
    // Whole discs suffice as caps, since their inner halves merely overlap the end segments.
    out.push_back(disc(pts.front(), hw, pixelScale));
    out.push_back(disc(pts.back(), hw, pixelScale));
  }
  return out;
}

}  // namespace hb::tools
