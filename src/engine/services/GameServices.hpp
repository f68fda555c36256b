#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.hpp"

namespace hb {

class ServiceOverlay;

/// How signing in to the game-services platform ended.
enum class AuthResult { Success, Canceled, Failed };

/// The game-services platform: sign-in, achievements and leaderboards. Every answer goes through
/// the engine's MainThreadQueue and so arrives at the start of a later frame, never inside the
/// request. Requests are made on the game thread.
class GameServices {
 public:
  virtual ~GameServices() = default;

  /// Makes this the active back end; there is no answer.
  virtual void Activate() = 0;
  virtual void Authenticate(std::function<void(AuthResult)> done) = 0;
  /// A one-time code the authentication service trades for a credential. It is a secret: never
  /// log it. The answer is an empty string when not signed in.
  virtual void RequestServerAccessCode(bool forceRefresh,
                                       std::function<void(std::string code)> done) = 0;
  /// Progress of an achievement in percent; 100 and above unlocks it.
  virtual void ReportProgress(const std::string& achievementId, double percent,
                              std::function<void(bool ok)> done) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                           std::function<void(bool ok)> done) = 0;
  /// Opens the platform's leaderboard screen.
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  /// The leaderboard's entries, best first.
  virtual void LoadScores(const std::string& leaderboardId,
                          std::function<void(std::vector<LeaderboardEntry>)> done) = 0;
  /// Where a service without screens of its own draws them; null clears it. Services that have
  /// their own screens ignore it. The service reads it when an answer runs, so clearing it before
  /// then is enough to stop calls into a component that is gone.
  virtual void SetOverlay(ServiceOverlay* overlay) { (void)overlay; }
  virtual bool IsSignedIn() const = 0;
};

}  // namespace hb
