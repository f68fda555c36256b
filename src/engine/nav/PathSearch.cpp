#include "engine/nav/PathSearch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavGrid.hpp"

namespace hb {
namespace {

constexpr float kDiagonal = 1.41421356f;
constexpr float kTieBreak = 1.001f;

bool Finite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

float Octile(int ax, int ay, int bx, int by) {
  int dx = std::abs(ax - bx), dy = std::abs(ay - by);
  return static_cast<float>(dx + dy) + (kDiagonal - 2.0f) * static_cast<float>(std::min(dx, dy));
}

/// Orders the open list as a min-heap on f.
struct Later {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.f > b.f;
  }
};

}  // namespace

void PathSearch::Prepare(const NavGrid& grid) {
  if (grid.Version() == gridVersion_ && grid.CellCount() == gridCells_) return;
  gridVersion_ = grid.Version();
  gridCells_ = grid.CellCount();
  size_t n = static_cast<size_t>(gridCells_);
  g_.assign(n, 0.0f);
  parent_.assign(n, -1);
  seen_.assign(n, 0);
  closed_.assign(n, 0);
  search_ = 0;
}

bool PathSearch::AStar(const NavGrid& grid, int start, int goal) {
  if (++search_ == 0) {  // the stamps wrapped: start afresh
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    search_ = 1;
  }
  const int w = grid.Width();
  const int gx = goal % w, gy = goal / w;
  open_.clear();
  expanded_ = 0;
  size_t s = static_cast<size_t>(start);
  g_[s] = 0;
  parent_[s] = -1;
  seen_[s] = search_;
  open_.push_back({Octile(start % w, start / w, gx, gy), start});
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), Later{});
    int cell = open_.back().cell;
    open_.pop_back();
    size_t c = static_cast<size_t>(cell);
    if (closed_[c] == search_) continue;  // an older, longer entry of a cell already done
    closed_[c] = search_;
    ++expanded_;
    if (cell == goal) return true;
    int x = cell % w, y = cell / w;
    uint8_t steps = grid.StepsFrom(cell);
    for (int k = 0; k < 8; ++k) {
      if (!((steps >> k) & 1)) continue;
      int dx = NavGrid::kStepX[k], dy = NavGrid::kStepY[k];
      int next = cell + dy * w + dx;
      size_t n = static_cast<size_t>(next);
      if (closed_[n] == search_) continue;
      float cost = g_[c] + (k >= 4 ? kDiagonal : 1.0f);  // bits 4-7 are the diagonals
      if (seen_[n] == search_ && cost >= g_[n]) continue;
      seen_[n] = search_;
      g_[n] = cost;
      parent_[n] = cell;
      // A hair of extra weight on the heuristic breaks the many ties of a grid towards the
      // goal, so open floor is not explored in breadth (paths grow by 0.1% at most).
      open_.push_back({cost + kTieBreak * Octile(x + dx, y + dy, gx, gy), next});
      std::push_heap(open_.begin(), open_.end(), Later{});
    }
  }
  return false;
}

void PathSearch::Find(const NavGrid& grid, Vec2 start, Vec2 end, Path& out) {
  out.error = false;
  out.partial = false;
  out.vectorPath.clear();
  out.requestedStart = start;
  out.requestedEnd = end;
  expanded_ = 0;
  if (!Finite(start) || !Finite(end)) {
    out.error = true;
    return;
  }
  if (grid.Empty()) {  // no walls anywhere: straight there
    out.vectorPath = {start, end};
    return;
  }
  Prepare(grid);

  int sx, sy;
  grid.CellOf(start, sx, sy);
  Vec2 from = start;
  if (!grid.Walkable(sx, sy)) {
    // Standing in a wall's clearance: leave by the nearest open cell.
    if (!grid.NearestWalkable(start, sx, sy, 0, sx, sy)) {
      out.error = true;
      return;
    }
    from = grid.CellCentre(sx, sy);
  }
  const int region = grid.Region(sx, sy);

  int ex, ey;
  grid.CellOf(end, ex, ey);
  Vec2 to = end;
  if (!grid.Walkable(ex, ey) || grid.Region(ex, ey) != region) {
    // Blocked or walled off: the nearest cell this start can reach instead. Its region holds
    // the start cell, so there is always one.
    grid.NearestWalkable(end, ex, ey, region, ex, ey);
    to = grid.CellCentre(ex, ey);
    out.partial = true;
  }

  const int startCell = grid.Index(sx, sy), goalCell = grid.Index(ex, ey);
  if (!AStar(grid, startCell, goalCell)) {  // cannot happen with consistent regions
    out.error = true;
    return;
  }
  cells_.clear();
  for (int c = goalCell; c >= 0; c = parent_[static_cast<size_t>(c)]) cells_.push_back(c);
  std::reverse(cells_.begin(), cells_.end());

  // Start, the centres of the cells in between, end.
  points_.clear();
  points_.push_back(from);
  const int w = grid.Width();
  for (size_t i = 1; i + 1 < cells_.size(); ++i)
    points_.push_back(grid.CellCentre(cells_[i] % w, cells_[i] / w));
  points_.push_back(to);

  // String pulling: from each kept point, go as far along the chain as can be seen.
  out.vectorPath.push_back(points_[0]);
  size_t anchor = 0;
  for (size_t i = 1; i + 1 < points_.size(); ++i) {
    if (grid.LineOfSight(points_[anchor], points_[i + 1])) continue;
    out.vectorPath.push_back(points_[i]);
    anchor = i;
  }
  if (points_.size() > 1) out.vectorPath.push_back(points_.back());
}

}  // namespace hb
