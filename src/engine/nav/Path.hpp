#pragma once
#include <vector>

#include "engine/math/Vec2.hpp"

namespace hb {

/// The answer to one path request: world waypoints from the start to the end.
struct Path {
  /// No path at all (the grid has no walkable cell near the start, or the request was broken);
  /// vectorPath is empty then.
  bool error = false;
  /// The end could not be reached (its cell is blocked or walled off): the path ends at the
  /// reachable cell nearest to it instead.
  bool partial = false;
  /// Waypoints, first the start (or the walkable cell nearest to a blocked start), last the end
  /// (the requested end when its cell is walkable and reachable).
  std::vector<Vec2> vectorPath;
  /// The points that were asked for.
  Vec2 requestedStart;
  Vec2 requestedEnd;

  /// Length of the polyline through the waypoints.
  float Length() const {
    float total = 0;
    for (size_t i = 1; i < vectorPath.size(); ++i)
      total += Vec2::Distance(vectorPath[i - 1], vectorPath[i]);
    return total;
  }
};

}  // namespace hb
