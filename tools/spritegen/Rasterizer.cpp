/*
 * Turns closed outlines into a mask of per-pixel coverage. The outlines become a list of edges
 * sorted by their top, and a sweep down the sample rows keeps the edges that cross the current
 * height. Their crossings, sorted by x, form spans that add to two row buffers, which are summed
 * into coverage at the end of each pixel row. The mask also records the bounding box of what was
 * touched.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace hb::tools {
namespace {

// The ends are swapped where needed so that y0 is the smaller, and dir keeps the original
// direction for the winding count.
struct Edge {
  double x0, y0, x1, y1;  // y0 < y1
  double slope;           // dx/dy
  int dir;                // +1 if the outline runs downward here
};

struct Crossing {
  double x;
  int dir;
};

}  // namespace

CoverageMask Rasterizer::fill(const Contours& contours, int width, int height, FillRule rule) {
  CoverageMask mask;
  mask.width = std::max(0, width);
  mask.height = std::max(0, height);
  mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
  if (mask.width == 0 || mask.height == 0) return mask;

  std::vector<Edge> edges;
  double minY = 1e300;
  double maxY = -1e300;
  for (const auto& contour : contours) {
    if (contour.size() < 3) continue;
    for (size_t i = 0; i < contour.size(); ++i) {
      Vec2 a = contour[i];
      Vec2 b = contour[(i + 1) % contour.size()];
      // Horizontal edges are dropped because the slope would divide by zero; the neighbouring
      // edges already bound the area. Non-finite points would spoil the sorting and the bounds.
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
          !std::isfinite(b.y) || a.y == b.y) {
        continue;
      }
      int dir = 1;
      if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
      }
      edges.push_back({a.x, a.y, b.x, b.y, (b.x - a.x) / (b.y - a.y), dir});
      minY = std::min(minY, a.y);
      maxY = std::max(maxY, b.y);
    }
  }
  if (edges.empty()) return mask;
  // Sorting by top lets nextEdge move forward only, so each edge is activated at most once.
  std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });

  const int rowStart = std::clamp(static_cast<int>(std::floor(minY)), 0, mask.height);
  const int rowEnd = std::clamp(static_cast<int>(std::ceil(maxY)), 0, mask.height);
  const double w = mask.width;
  const float weight = 1.0f / kSubRows;

  // A span may end exactly at the right border, where ib equals the width, so cover is written one
  // place past the last pixel.
  std::vector<float> area(static_cast<size_t>(mask.width) + 2);
  std::vector<float> cover(static_cast<size_t>(mask.width) + 2);
  std::vector<const Edge*> active;
  std::vector<Crossing> crossings;
  size_t nextEdge = 0;
  int bx0 = mask.width, bx1 = 0, by0 = mask.height, by1 = 0;

  auto inside = [rule](int winding) {
    return rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
  };

  for (int py = rowStart; py < rowEnd; ++py) {
    std::fill(area.begin(), area.end(), 0.0f);
    std::fill(cover.begin(), cover.end(), 0.0f);
    int spanMin = mask.width;
    int spanMax = -1;
    for (int s = 0; s < kSubRows; ++s) {
      const double sy = py + (s + 0.5) / kSubRows;
      // An edge counts from y0 up to but excluding y1, so a vertex shared by two edges going the
      // same way is counted once, not twice.
      while (nextEdge < edges.size() && edges[nextEdge].y0 <= sy) {
        active.push_back(&edges[nextEdge]);
        ++nextEdge;
      }
      std::erase_if(active, [sy](const Edge* e) { return e->y1 <= sy; });
      crossings.clear();
      for (const Edge* e : active) {
        if (e->y0 <= sy) crossings.push_back({e->x0 + (sy - e->y0) * e->slope, e->dir});
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
      int winding = 0;
      double start = 0.0;
      for (const Crossing& c : crossings) {
        bool before = inside(winding);
        winding += c.dir;
        bool after = inside(winding);
        if (!before && after) {
          start = c.x;
        } else if (before && !after) {
          double xa = std::clamp(start, 0.0, w);
          double xb = std::clamp(c.x, 0.0, w);
          if (xb <= xa) continue;
          int ia = static_cast<int>(xa);
          int ib = static_cast<int>(xb);
          if (ia == ib) {
            area[static_cast<size_t>(ia)] += static_cast<float>(xb - xa) * weight;
          } else {
            // A span from 1.25 to 3.5 adds 0.75 to area[1] and 0.5 to area[3], with +1 at cover[2]
            // and -1 at cover[3], all times the weight. The running sum later fills in the whole
            // pixels, here pixel 2, so long spans cost no more than short ones.
            area[static_cast<size_t>(ia)] += static_cast<float>(ia + 1 - xa) * weight;
            cover[static_cast<size_t>(ia) + 1] += weight;
            cover[static_cast<size_t>(ib)] -= weight;
            if (ib < mask.width)
              area[static_cast<size_t>(ib)] += static_cast<float>(xb - ib) * weight;
          }
          spanMin = std::min(spanMin, ia);
          spanMax = std::max(spanMax, std::min(ib, mask.width - 1));
        }
      }
    }
    if (spanMax < spanMin) continue;
    float running = 0.0f;
    float* row = &mask.coverage[static_cast<size_t>(py) * mask.width];
    for (int x = 0; x < mask.width; ++x) {
      running += cover[static_cast<size_t>(x)];
      float v = std::clamp(running + area[static_cast<size_t>(x)], 0.0f, 1.0f);
      // Adding and subtracting weights can leave tiny rounding remainders, which must not count as
      // coverage.
      if (v < 1e-4f) v = 0.0f;
      row[x] = v;
    }
    bx0 = std::min(bx0, spanMin);
    bx1 = std::max(bx1, spanMax + 1);
    by0 = std::min(by0, py);
    by1 = std::max(by1, py + 1);
  }
  // The upper bounds are exclusive. If nothing was covered, the box keeps its initial values.
  if (bx1 > bx0 && by1 > by0) {
    mask.x0 = bx0;
    mask.x1 = bx1;
    mask.y0 = by0;
    mask.y1 = by1;
  }
  return mask;
}

}  // namespace hb::tools
