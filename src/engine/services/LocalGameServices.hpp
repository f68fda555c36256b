#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/services/GameServices.hpp"

namespace hb {

class MainThreadQueue;
class Store;

/// The game-services stand-in the game runs with on this machine: sign-in always works (unless
/// told to stay signed out), achievements and best scores live in their own checksummed file,
/// services.txt beside the progress store, and its screens are drawn through the ServiceOverlay.
/// State changes at the request; the answer follows through the queue. Game thread only.
class LocalGameServices final : public GameServices {
 public:
  static constexpr std::string_view kMainName = "services.txt";
  static constexpr std::string_view kBackupName = "services.bak";
  /// Set to 1 in the file to keep the service signed out (for a player or a tester).
  static constexpr std::string_view kStaySignedOutKey = "setting:stay_signed_out";

  struct Settings {
    bool staySignedOut = false;  ///< Authenticate then answers Failed
    std::string playerName = "Player";
  };

  /// In memory, default settings.
  explicit LocalGameServices(MainThreadQueue& queue);
  /// Keeps its file in folder (created if needed); an empty folder keeps everything in memory.
  /// The file's setting, when present, overrides settings.staySignedOut.
  LocalGameServices(MainThreadQueue& queue, std::filesystem::path folder, Settings settings);
  ~LocalGameServices() override;
  LocalGameServices(const LocalGameServices&) = delete;
  LocalGameServices& operator=(const LocalGameServices&) = delete;

  void Activate() override { active_ = true; }
  void Authenticate(std::function<void(AuthResult)> done) override;
  void RequestServerAccessCode(bool forceRefresh,
                               std::function<void(std::string code)> done) override;
  /// Signed out, an empty id or a NaN percent answer false. A repeat of an unlocked achievement
  /// costs a set lookup and the answer, so a report every frame is fine; it writes nothing and
  /// answers false only while an earlier write is still not on disk.
  void ReportProgress(const std::string& achievementId, double percent,
                      std::function<void(bool ok)> done) override;
  /// Keeps the best per leaderboard and player, clamped to 32 bits; a score that is not better
  /// changes and writes nothing and answers like a repeated unlock.
  void ReportScore(std::int64_t score, const std::string& leaderboardId,
                   std::function<void(bool ok)> done) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void LoadScores(const std::string& leaderboardId,
                  std::function<void(std::vector<LeaderboardEntry>)> done) override;
  void SetOverlay(ServiceOverlay* overlay) override { *overlay_ = overlay; }
  bool IsSignedIn() const override { return signedIn_; }

  bool IsActive() const { return active_; }
  bool IsUnlocked(const std::string& achievementId) const;
  std::optional<std::int64_t> BestScore(const std::string& leaderboardId,
                                        const std::string& player) const;
  /// The settings in force, after the file's override.
  const Settings& settings() const { return settings_; }
  /// How many times a change was sent to the disk: tests use it to prove a repeat writes nothing.
  int DiskWrites() const { return diskWrites_; }

  /// The store key of a best score; ':' and '%' inside the names are escaped so the key splits
  /// back unambiguously.
  static std::string BestKey(std::string_view leaderboardId, std::string_view player);

 private:
  void LoadFromStore();
  /// Writes the store's changes at once. True when the disk (or memory, without a folder) holds
  /// everything; an earlier failed write is retried here.
  bool Persist();
  /// True when the disk (or memory, without a folder) holds everything, without writing.
  bool OnDisk() const;
  /// Sets an int key and reports whether the store took it (it refuses over-long keys).
  bool Put(const std::string& key, int value);
  /// Warns about an empty id once per service and kind: a bad call usually comes every frame.
  bool RefuseEmpty(const std::string& id, const char* what, bool& warned);
  std::vector<LeaderboardEntry> Entries(const std::string& leaderboardId) const;
  void Answer(std::function<void(bool)> done, bool ok);

  MainThreadQueue& queue_;
  Settings settings_;
  std::unique_ptr<Store> store_;
  bool persistent_ = false;
  std::unordered_set<std::string> unlocked_;
  /// Best scores: leaderboard, then player.
  std::map<std::string, std::map<std::string, std::int32_t>, std::less<>> best_;
  /// The overlay, shared with queued answers through weak pointers: they read it when they run,
  /// and find nothing once the service is gone.
  std::shared_ptr<ServiceOverlay*> overlay_;
  std::string serverCode_;
  bool signedIn_ = false, active_ = false;
  bool warnedAchievement_ = false, warnedBoard_ = false, warnedPercent_ = false;
  int diskWrites_ = 0;
};

}  // namespace hb
