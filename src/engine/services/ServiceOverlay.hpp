#pragma once
#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.hpp"

namespace hb {

/// Where a service with no screens of its own shows them, drawn by the game: the banner of a new
/// achievement and the leaderboard screen. Called on the game thread while answers are drained.
class ServiceOverlay {
 public:
  virtual ~ServiceOverlay() = default;
  virtual void AchievementUnlocked(const std::string& achievementId) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId,
                               const std::vector<LeaderboardEntry>& entries) = 0;
};

}  // namespace hb
