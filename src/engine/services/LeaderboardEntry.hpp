#pragma once
#include <cstdint>
#include <string>

namespace hb {

/// One line of a leaderboard, as the services hand them out: best first.
struct LeaderboardEntry {
  int rank = 0;  ///< 1 for the best; equal scores share a rank (1, 2, 2, 4)
  std::string player;
  std::int64_t score = 0;
  bool you = false;  ///< the player signed in on this device
};

}  // namespace hb
