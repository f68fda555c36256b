#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.hpp"
#include "engine/nav/Path.hpp"

namespace hb {

class NavGrid;

/// A* on the 8-connected cells of a NavGrid with the octile distance as heuristic, followed by
/// line-of-sight string pulling so a path bends only at corners. The per-cell buffers are kept
/// between searches and stamped with a search number instead of being cleared, so a search
/// costs what it explores, not the size of the grid.
class PathSearch {
 public:
  /// Fills `out` (its waypoint storage is reused). See Path for what the fields mean.
  void Find(const NavGrid& grid, Vec2 start, Vec2 end, Path& out);
  /// Cells taken off the open list by the last search, for tests and benchmarks.
  int LastExpanded() const { return expanded_; }

 private:
  bool AStar(const NavGrid& grid, int start, int goal);
  void Prepare(const NavGrid& grid);

  struct Open {
    float f;
    int cell;
  };
  std::vector<float> g_;
  std::vector<int32_t> parent_;
  std::vector<uint32_t> seen_;    // search number that last touched the cell
  std::vector<uint32_t> closed_;  // search number that closed the cell
  std::vector<Open> open_;
  std::vector<int> cells_;
  std::vector<Vec2> points_;
  uint32_t search_ = 0;
  uint32_t gridVersion_ = 0;
  int gridCells_ = -1;
  int expanded_ = 0;
};

}  // namespace hb
