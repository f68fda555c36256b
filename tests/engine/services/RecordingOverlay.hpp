#pragma once
#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.hpp"
#include "engine/services/ServiceOverlay.hpp"

namespace hb::test {

/// Stands for the game's banner and leaderboard screen: remembers every call it gets.
class RecordingOverlay : public ServiceOverlay {
 public:
  void AchievementUnlocked(const std::string& achievementId) override {
    unlocked.push_back(achievementId);
  }
  void ShowLeaderboard(const std::string& leaderboardId,
                       const std::vector<LeaderboardEntry>& entries) override {
    boards.push_back(leaderboardId);
    shown = entries;
  }
  int Calls() const { return static_cast<int>(unlocked.size() + boards.size()); }

  std::vector<std::string> unlocked, boards;
  std::vector<LeaderboardEntry> shown;  ///< the entries of the last leaderboard opened
};

}  // namespace hb::test
