#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace hb {

/// The identifiers the game-services platform gave the leaderboard and every achievement
/// report, read from assets/config/services.json. They are the platform's configuration, so
/// they live in data, not in code. A missing or broken file is logged once and leaves the ids
/// empty: reports then fail and the game plays on.
class ServiceIds {
 public:
  /// Reads the file; problems are logged (once per file) and leave what could not be read empty.
  static ServiceIds Load(const std::filesystem::path& file);
  /// The file under the engine's asset folder, read once per run.
  static const ServiceIds& Game();

  /// The platform id of a report ("TrofeoPrimoOmicidio"), or "" when the file has none.
  const std::string& Achievement(std::string_view report) const;
  /// The report a platform id belongs to, or "" when it is none of ours.
  const std::string& ReportOf(std::string_view id) const;
  const std::string& Leaderboard() const { return leaderboard_; }
  /// What was wrong with the file, "" when nothing.
  const std::string& Problem() const { return problem_; }

 private:
  std::string leaderboard_, problem_;
  std::map<std::string, std::string, std::less<>> byReport_, byId_;
};

}  // namespace hb
