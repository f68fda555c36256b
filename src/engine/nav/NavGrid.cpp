/*
 * Turns the static solid colliders of a scene into a grid of open and blocked cells and answers
 * walking queries on it. Build gathers convex wall pieces, fits the grid around them, marks the
 * cells they reach and finally has Label derive the step bits and region numbers. The queries read
 * those arrays, so they describe the walls as they stood at the last Build; a wall that moves
 * later needs another one.
 */
#include "engine/nav/NavGrid.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"

namespace hb {
namespace {

// Beyond this the cell size doubles: a stray wall far away must not cost gigabytes.
constexpr int64_t kMaxCells = 4'000'000;
// Shapes that only touch a cell's grown edge do not block it.
constexpr float kTouch = 1e-4f;

/// One wall piece in world space: a convex polygon or a circle.
struct WallShape {
  std::vector<Vec2> points;  // empty for a circle
  std::vector<Vec2> normals;
  Vec2 centre;
  float radius = 0;
  // The bounding box serves three times: to size the grid, to pick the cells worth testing, and as
  // the first two separating axes for polygons.
  Vec2 min, max;
};

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Whether the static solid collider takes part in the grid.
bool IsStaticWall(const Collider2D& c) {
  // Triggers do not stop bodies, and walls on moving bodies would be out of date at once, so
  // neither enters the grid. A collider without a body counts as static.
  if (!c.IsActiveAndEnabled() || c.isTrigger) return false;
  const Rigidbody2D* rb = c.AttachedRigidbody();
  return !rb || rb->bodyType == BodyType::Static;
}

void Collect(const Scene& scene, std::vector<WallShape>& out) {
  ShapeSet shapes;
  for (const auto& object : scene.Objects()) {
    if (!object->ActiveInHierarchy() || object->IsBeingDestroyed()) continue;
    for (const Collider2D* c : object->GetComponents<Collider2D>()) {
      if (!IsStaticWall(*c)) continue;
      ShapeBuilder::Build(*c, c->transform().WorldMatrix(), shapes);
      for (const b2PolygonShape& poly : shapes.polygons) {
        WallShape w;
        w.min = {INFINITY, INFINITY};
        w.max = {-INFINITY, -INFINITY};
        for (int i = 0; i < poly.m_count; ++i) {
          Vec2 p{poly.m_vertices[i].x, poly.m_vertices[i].y};
          w.points.push_back(p);
          // Box2D's polygon normals are unit length and point outward, so dot products with them
          // are distances that can be compared with kTouch.
          w.normals.push_back({poly.m_normals[i].x, poly.m_normals[i].y});
          w.min = {std::min(w.min.x, p.x), std::min(w.min.y, p.y)};
          w.max = {std::max(w.max.x, p.x), std::max(w.max.y, p.y)};
        }
        // One infinite or NaN corner would spoil the extent of the whole grid. A polygon without
        // vertices is dropped here too, since its min is still infinite.
        if (Finite(w.min) && Finite(w.max)) out.push_back(std::move(w));
      }
      if (shapes.hasCircle) {
        WallShape w;
        w.centre = {shapes.circle.m_p.x, shapes.circle.m_p.y};
        w.radius = shapes.circle.m_radius;
        w.min = w.centre - Vec2{w.radius, w.radius};
        w.max = w.centre + Vec2{w.radius, w.radius};
        if (Finite(w.min) && Finite(w.max)) out.push_back(std::move(w));
      }
    }
  }
}

/// Separating axes between an axis-aligned box and a convex wall piece or circle.
bool Overlaps(const WallShape& w, Vec2 lo, Vec2 hi) {
  if (w.points.empty()) {
    // The point of the box nearest to the circle's centre decides. With radius 0.5, a box 0.4 away
    // is blocked, while one exactly 0.5 away only touches and stays open.
    Vec2 q{std::clamp(w.centre.x, lo.x, hi.x), std::clamp(w.centre.y, lo.y, hi.y)};
    float r = w.radius - kTouch;
    return r > 0 && (q - w.centre).SqrMagnitude() < r * r;
  }
  // The box's own axes come first because they are cheap. Without clearance, a wall ending at x =
  // 1 leaves the cell that starts at x = 1 open, since 1 <= 1 + kTouch.
  if (w.max.x <= lo.x + kTouch || w.min.x >= hi.x - kTouch || w.max.y <= lo.y + kTouch ||
      w.min.y >= hi.y - kTouch)
    return false;
  Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  for (size_t i = 0; i < w.points.size(); ++i) {
    // Every box corner in front of this edge: separated.
    float edge = Vec2::Dot(w.normals[i], w.points[i]);
    float nearest = INFINITY;
    for (Vec2 c : corners) nearest = std::min(nearest, Vec2::Dot(w.normals[i], c));
    if (nearest >= edge - kTouch) return false;
  }
  return true;
}

}  // namespace

void NavGrid::Clear() {
  built_ = false;
  width_ = height_ = 0;
  blocked_.clear();
  region_.clear();
  steps_.clear();
}

// With no walls the grid counts as built but stays empty: LineOfSight then returns true for
// everything and NearestWalkable finds nothing. The version goes up in that case as well.
void NavGrid::Build(const Scene& scene, float cellSize, float clearance) {
  Clear();
  ++version_;
  built_ = true;
  cellSize_ = std::isfinite(cellSize) && cellSize > 0.01f ? cellSize : 0.5f;
  clearance_ = std::isfinite(clearance) && clearance > 0 ? clearance : 0.0f;
  std::vector<WallShape> walls;
  Collect(scene, walls);
  if (walls.empty()) return;
  Vec2 lo = walls[0].min, hi = walls[0].max;
  for (const WallShape& w : walls) {
    lo = {std::min(lo.x, w.min.x), std::min(lo.y, w.min.y)};
    hi = {std::max(hi.x, w.max.x), std::max(hi.y, w.max.y)};
  }
  // A ring of open cells around the outermost walls, so the border cells are always open and
  // an agent off the grid can walk onto it.
  for (;;) {
    // Recomputed on each pass because it depends on the cell size. With clearance 0.3, cells of
    // 0.5 and the lowest wall at 0, the margin is 1.3, and -1.3 / 0.5 = -2.6 rounds down to -3, so
    // the origin is -1.5.
    float margin = clearance_ + 2 * cellSize_;
    // Aligned to multiples of the cell size, so tile edges fall on cell edges.
    origin_ = {std::floor((lo.x - margin) / cellSize_) * cellSize_,
               std::floor((lo.y - margin) / cellSize_) * cellSize_};
    // Kept as doubles until the product has passed the limit, so a huge extent cannot overflow an
    // int. A 3000 x 2000 grid is over the limit, and one doubling brings it to about 1500 x 1000.
    double w = std::ceil((hi.x + margin - origin_.x) / cellSize_);
    double h = std::ceil((hi.y + margin - origin_.y) / cellSize_);
    if (w * h <= static_cast<double>(kMaxCells)) {
      width_ = static_cast<int>(w);
      height_ = static_cast<int>(h);
      break;
    }
    Log::WarnOnce("NavGrid.size", "path-finding grid of scene ", scene.Name(),
                  " would be too large; using coarser cells");
    cellSize_ *= 2;
  }
  blocked_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  const Vec2 grow{clearance_, clearance_};
  for (const WallShape& w : walls) {
    // Only cells within the wall's box plus clearance can be affected; the clamps keep the indices
    // inside the grid.
    int x0 =
        std::max(0, static_cast<int>(std::floor((w.min.x - clearance_ - origin_.x) / cellSize_)));
    int y0 =
        std::max(0, static_cast<int>(std::floor((w.min.y - clearance_ - origin_.y) / cellSize_)));
    int x1 = std::min(width_ - 1,
                      static_cast<int>(std::floor((w.max.x + clearance_ - origin_.x) / cellSize_)));
    int y1 = std::min(height_ - 1,
                      static_cast<int>(std::floor((w.max.y + clearance_ - origin_.y) / cellSize_)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        size_t i = static_cast<size_t>(Index(x, y));
        if (blocked_[i]) continue;
        Vec2 cellLo{origin_.x + x * cellSize_, origin_.y + y * cellSize_};
        Vec2 cellHi = cellLo + Vec2{cellSize_, cellSize_};
        // Growing the cell instead of the wall gives the same answer and leaves the wall's points
        // and normals untouched.
        if (Overlaps(w, cellLo - grow, cellHi + grow)) blocked_[i] = 1;
      }
    }
  }
  Label();
}

int NavGrid::BlockedCount() const {
  return static_cast<int>(std::count(blocked_.begin(), blocked_.end(), uint8_t{1}));
}

// Inside the grid the answer comes from the stored bits, which are all zero for a blocked cell, so
// no step leaves one. Moves that are not in the step table are refused.
bool NavGrid::CanStep(int x, int y, int dx, int dy) const {
  if (InBounds(x, y) && !steps_.empty()) {
    for (int k = 0; k < 8; ++k)
      if (kStepX[k] == dx && kStepY[k] == dy) return (StepsFrom(Index(x, y)) >> k) & 1;
    return false;
  }
  return ComputeStep(x, y, dx, dy);
}

bool NavGrid::ComputeStep(int x, int y, int dx, int dy) const {
  if (dx == 0 && dy == 0) return false;
  if (!InBounds(x + dx, y + dy) || !WalkableIndex(Index(x + dx, y + dy))) return false;
  // A diagonal must not cut a corner: going from (2, 2) to (3, 3) needs (3, 2) and (2, 3) open as
  // well.
  if (dx != 0 && dy != 0) return Walkable(x + dx, y) && Walkable(x, y + dy);
  return true;
}

// The step bits must be complete before the flood fill, which walks by them. Regions therefore
// follow the same corner rule as single steps.
void NavGrid::Label() {
  steps_.assign(blocked_.size(), 0);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!WalkableIndex(Index(x, y))) continue;
      uint8_t bits = 0;
      for (int k = 0; k < 8; ++k)
        if (ComputeStep(x, y, kStepX[k], kStepY[k])) bits |= static_cast<uint8_t>(1u << k);
      steps_[static_cast<size_t>(Index(x, y))] = bits;
    }
  }
  region_.assign(blocked_.size(), 0);
  std::vector<int> stack;
  int next = 0;
  // Region numbers start at 1, and 0 stays with blocked cells. Cells get their number when pushed,
  // not when popped, so none is on the stack twice.
  for (int start = 0; start < CellCount(); ++start) {
    if (blocked_[static_cast<size_t>(start)] || region_[static_cast<size_t>(start)]) continue;
    ++next;
    region_[static_cast<size_t>(start)] = next;
    stack.push_back(start);
    while (!stack.empty()) {
      int i = stack.back();
      stack.pop_back();
      uint8_t bits = StepsFrom(i);
      for (int k = 0; k < 8; ++k) {
        if (!((bits >> k) & 1)) continue;
        // A set bit already means that the neighbour is in bounds and open, so the index needs no
        // further check.
        size_t j = static_cast<size_t>(i + kStepY[k] * width_ + kStepX[k]);
        if (region_[j]) continue;
        region_[j] = next;
        stack.push_back(static_cast<int>(j));
      }
    }
  }
}

// The low edges belong to the grid and the high edges do not, just as each cell owns its low
// edges.
bool NavGrid::Contains(Vec2 p) const {
  return !Empty() && p.x >= origin_.x && p.y >= origin_.y && p.x < origin_.x + width_ * cellSize_ &&
         p.y < origin_.y + height_ * cellSize_;
}

// Points off the grid land on the nearest border cell, and NaN or infinite coordinates on index 0.
// Clamping happens before the cast, so a far point cannot overflow an int. The grid must not be
// empty, or the upper clamp limit would be -1.
void NavGrid::CellOf(Vec2 p, int& x, int& y) const {
  float fx = std::floor((p.x - origin_.x) / cellSize_);
  float fy = std::floor((p.y - origin_.y) / cellSize_);
  x = std::isfinite(fx) ? static_cast<int>(std::clamp(fx, 0.0f, static_cast<float>(width_ - 1)))
                        : 0;
  y = std::isfinite(fy) ? static_cast<int>(std::clamp(fy, 0.0f, static_cast<float>(height_ - 1)))
                        : 0;
}

Vec2 NavGrid::CellCentre(int x, int y) const {
  return {origin_.x + (x + 0.5f) * cellSize_, origin_.y + (y + 0.5f) * cellSize_};
}

bool NavGrid::LineOfSight(Vec2 a, Vec2 b) const {
  if (Empty()) return true;
  // Clip the segment to the grid (Liang-Barsky); what lies outside is open floor.
  Vec2 d = b - a;
  float t0 = 0, t1 = 1;
  const float lo[2] = {origin_.x, origin_.y};
  const float hi[2] = {origin_.x + width_ * cellSize_, origin_.y + height_ * cellSize_};
  const float from[2] = {a.x, a.y};
  const float dir[2] = {d.x, d.y};
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this pair of edges: the segment is either between them all the way or never
    // enters the grid, and dividing by its length would be meaningless.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return true;
      continue;
    }
    // Shares of the segment at which it crosses the two edges. On a grid from 0 to 10, going from
    // -5 to 5 gives 0.5 and 1.5, so only the second half is walked.
    float ta = (lo[axis] - from[axis]) / dir[axis];
    float tb = (hi[axis] - from[axis]) / dir[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return true;
  }
  Vec2 p = a + d * t0;
  Vec2 q = a + d * t1;
  int x, y, ex, ey;
  CellOf(p, x, y);
  CellOf(q, ex, ey);
  // Cell walk (Amanatides-Woo) from p to q.
  Vec2 seg = q - p;
  int sx = seg.x > 0 ? 1 : (seg.x < 0 ? -1 : 0);
  int sy = seg.y > 0 ? 1 : (seg.y < 0 ? -1 : 0);
  // The share of the segment that one cell takes: cells of 0.5 on a run of 2 give 0.25. An axis
  // without movement gets infinity and so is never the next to be crossed.
  float tDeltaX = sx ? cellSize_ / std::fabs(seg.x) : INFINITY;
  float tDeltaY = sy ? cellSize_ / std::fabs(seg.y) : INFINITY;
  // `len` keeps its sign, so the result is positive in both directions. From 0.3 in cell 0 (origin
  // 0, size 0.5), a run of 2 first crosses at 0.1 and a run of -2 at 0.15.
  auto firstCrossing = [&](float start, float origin, int cell, int step, float len) {
    if (!step) return INFINITY;
    float edge = origin + (cell + (step > 0 ? 1 : 0)) * cellSize_;
    return (edge - start) / len;
  };
  float tMaxX = firstCrossing(p.x, origin_.x, x, sx, seg.x);
  float tMaxY = firstCrossing(p.y, origin_.y, y, sy, seg.y);
  // Each step moves one way along an axis, so a walk across the grid needs fewer steps than this;
  // the count keeps rounding from making the loop endless.
  int guard = width_ + height_ + 4;
  for (;;) {
    if (!Walkable(x, y)) return false;
    if ((x == ex && y == ey) || --guard < 0) return true;
    float diff = tMaxX - tMaxY;
    // The two crossings are floats, so a near tie counts as passing through the corner. The rule
    // matches ComputeStep: no squeezing between diagonal neighbours.
    if (std::fabs(diff) < 1e-6f) {
      // Through a corner: both cells beside it must be open.
      if (!Walkable(x + sx, y) || !Walkable(x, y + sy)) return false;
      x += sx;
      y += sy;
      tMaxX += tDeltaX;
      tMaxY += tDeltaY;
    } else if (diff < 0) {
      x += sx;
      tMaxX += tDeltaX;
    } else {
      y += sy;
      tMaxY += tDeltaY;
    }
    if (tMaxX > 1.0f + 1e-5f && tMaxY > 1.0f + 1e-5f && !(x == ex && y == ey)) {
      // Rounding walked past the last cell: check it and stop.
      return Walkable(x, y) && Walkable(ex, ey);
    }
  }
}

// Searches square rings around (cx, cy), the cell p belongs to, and measures from p to cell
// centres. A region of 0 or less accepts any open cell. The outputs are written only when a cell
// is found, and on equal distance the first one stays.
bool NavGrid::NearestWalkable(Vec2 p, int cx, int cy, int region, int& outX, int& outY) const {
  if (Empty()) return false;
  float best = INFINITY;
  auto consider = [&](int x, int y) {
    if (!InBounds(x, y)) return;
    int i = Index(x, y);
    if (!WalkableIndex(i) || (region > 0 && RegionIndex(i) != region)) return;
    float d = (CellCentre(x, y) - p).SqrMagnitude();
    if (d < best) {
      best = d;
      outX = x;
      outY = y;
    }
  };
  int maxRing = std::max(width_, height_);
  // The first hit need not be the nearest, so the search goes on until a ring cannot beat it. With
  // cells of 0.5 and a best distance of 0.6, ring 2 starts at 1.5 * 0.5 = 0.75 and ends the
  // search.
  for (int r = 0; r <= maxRing; ++r) {
    // Every cell of ring r is at least r - 0.5 cells from the point.
    if (best < INFINITY && (r - 0.5f) * cellSize_ > std::sqrt(best)) break;
    if (r == 0) {
      consider(cx, cy);
      continue;
    }
    for (int x = cx - r; x <= cx + r; ++x) {
      consider(x, cy - r);
      consider(x, cy + r);
    }
    // The rows above already covered the corners, so the columns leave them out: ring 1 is 6 cells
    // from the rows and 2 from here.
    for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
      consider(cx - r, y);
      consider(cx + r, y);
    }
  }
  return best < INFINITY;
}

}  // namespace hb
