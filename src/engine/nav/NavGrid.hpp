#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.hpp"

namespace hb {

class Scene;

/// The walkable grid of a scene, built from its static solid colliders: the merged wall boxes
/// of the tile layers plus any solid collider on a static body or on no body at all. A cell is
/// blocked when a wall overlaps it grown by the clearance. Cells are numbered from the bottom
/// left, x to the right and y upwards like the world. Everything outside the grid (it reaches a
/// few cells beyond the outermost wall) is open floor. Cells also carry the number of the
/// connected walkable region they belong to, so an unreachable end is known without a search.
class NavGrid {
 public:
  /// Rebuilds from the scene's colliders as placed now.
  void Build(const Scene& scene, float cellSize, float clearance);
  void Clear();

  bool Built() const { return built_; }
  /// Grows on every build, so search buffers know when to resize.
  uint32_t Version() const { return version_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int CellCount() const { return width_ * height_; }
  /// The cell size in use (larger than asked when a huge scene would need too many cells).
  float CellSize() const { return cellSize_; }
  float Clearance() const { return clearance_; }
  /// The bottom left corner of cell (0, 0).
  Vec2 Origin() const { return origin_; }
  /// No walls at all: every point is open floor.
  bool Empty() const { return width_ == 0 || height_ == 0; }

  bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int Index(int x, int y) const { return y * width_ + x; }
  /// Open floor; cells outside the grid are open too.
  bool Walkable(int x, int y) const { return !InBounds(x, y) || blocked_[Index(x, y)] == 0; }
  bool WalkableIndex(int i) const { return blocked_[static_cast<size_t>(i)] == 0; }
  /// The connected region of a walkable cell (1, 2, ...); 0 for a blocked or outside cell.
  int Region(int x, int y) const { return InBounds(x, y) ? region_[Index(x, y)] : 0; }
  int RegionIndex(int i) const { return region_[static_cast<size_t>(i)]; }
  int BlockedCount() const;

  /// Whether the point lies on the grid.
  bool Contains(Vec2 p) const;
  /// The cell holding the point, or for a point off the grid the nearest border cell.
  void CellOf(Vec2 p, int& x, int& y) const;
  Vec2 CellCentre(int x, int y) const;
  /// A diagonal step is allowed only when both cells it passes between are open too, so no
  /// path squeezes through the corner where two walls meet.
  bool CanStep(int x, int y, int dx, int dy) const;
  /// The steps allowed from a cell on the grid, one bit per direction (kStepX, kStepY).
  uint8_t StepsFrom(int i) const { return steps_[static_cast<size_t>(i)]; }
  /// The eight directions, in the order of the bits of StepsFrom.
  static constexpr int kStepX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
  static constexpr int kStepY[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  /// Whether a straight segment crosses only open cells (off-grid stretches are open). A
  /// segment through a cell corner needs both cells beside the corner open.
  bool LineOfSight(Vec2 a, Vec2 b) const;
  /// The open cell nearest to a point (by distance to the cell centre), optionally only in one
  /// region; false when there is none. (cx, cy) is the point's cell.
  bool NearestWalkable(Vec2 p, int cx, int cy, int region, int& outX, int& outY) const;

 private:
  void Label();
  bool ComputeStep(int x, int y, int dx, int dy) const;

  bool built_ = false;
  uint32_t version_ = 0;
  int width_ = 0;
  int height_ = 0;
  float cellSize_ = 0.5f;
  float clearance_ = 0.3f;
  Vec2 origin_;
  std::vector<uint8_t> blocked_;
  std::vector<int32_t> region_;
  std::vector<uint8_t> steps_;  // allowed steps per cell, worked out once per build
};

}  // namespace hb
