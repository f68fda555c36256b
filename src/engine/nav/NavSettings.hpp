#pragma once

namespace hb {

/// The knobs of a scene's path-finding. Changing the cell size or the clearance rebuilds the
/// grid before the next search.
struct NavSettings {
  /// Side of a grid cell in world units.
  float cellSize = 0.5f;
  /// How far an agent's centre keeps from walls: a cell is blocked when a wall overlaps it
  /// grown by this much on every side.
  float clearance = 0.3f;
  /// Searches run per frame at most; the rest of the queue waits for the next frame. Values
  /// below 1 count as 1, so requests are never stuck for good.
  int maxSearchesPerFrame = 32;
};

}  // namespace hb
