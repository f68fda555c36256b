/*
 * Loads the leaderboard and achievement ids from JSON into two maps, one for each direction of
 * lookup. Load gathers every problem it meets in the content and keeps the entries that are good,
 * so one bad id does not cost the others. Game() caches the result for the current asset folder.
 */
#include "services/ServiceIds.hpp"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/files/FileReader.hpp"

namespace hb {
namespace {

// The lookups return references, so "not found" needs a string that outlives the call.
const std::string kNone;

}  // namespace

ServiceIds ServiceIds::Load(const std::filesystem::path& file) {
  ServiceIds ids;
  const std::string where = file.string();
  auto fail = [&](const std::string& problem) {
    ids.problem_ = problem;
    Log::WarnOnce("service-ids:" + where, where, ": ", problem,
                  "; achievements and scores will not be reported");
  };
  const FileReader::Result read = FileReader::Read(file);
  if (read.status != FileReader::Status::Ok) {
    fail("cannot open the file: " + read.why);
    return ids;
  }
  // Exceptions are off: broken text gives a discarded value, which is not an object and so fails
  // the next check.
  const nlohmann::json doc = nlohmann::json::parse(read.text, nullptr, false);
  if (!doc.is_object()) {
    fail("not a JSON object");
    return ids;
  }
  std::string problems;
  // Joins the problems with "; " so that they fit in the single warning a file gets.
  auto note = [&](const std::string& p) { problems += (problems.empty() ? "" : "; ") + p; };
  if (const auto board = doc.find("leaderboard"); board != doc.end() && board->is_string()) {
    ids.leaderboard_ = board->get<std::string>();
  } else {
    note("\"leaderboard\" must be a text");
  }
  if (const auto ach = doc.find("achievements"); ach != doc.end() && ach->is_object()) {
    for (const auto& [report, id] : ach->items()) {
      if (!id.is_string() || id.get<std::string>().empty()) {
        note("the id of \"" + report + "\" must be a non-empty text");
        continue;
      }
      const std::string value = id.get<std::string>();
      // The first report to use an id keeps it. If A and B both have id "7", A stays in both maps
      // and B enters neither, so the two maps mirror each other.
      if (!ids.byId_.emplace(value, report).second) {
        note("\"" + report + "\" reuses the id '" + value + "'");
        continue;
      }
      ids.byReport_.emplace(report, value);
    }
  } else {
    note("\"achievements\" must be an object of report names and ids");
  }
  for (const auto& item : doc.items()) {
    // Keys that start with "//" serve as notes in the file and pass unremarked.
    if (item.key() != "leaderboard" && item.key() != "achievements" &&
        !item.key().starts_with("//")) {
      note("unknown key \"" + item.key() + "\"");
    }
  }
  if (!problems.empty()) fail(problems);
  return ids;
}

const ServiceIds& ServiceIds::Game() {
  // Asked on every report, some of which come every frame: the file is read once per asset
  // folder and nothing is built on the way.
  static std::optional<std::pair<std::filesystem::path, ServiceIds>> cached;
  const std::filesystem::path& assets = Engine::Current().assets().AssetDir();
  // A changed asset folder replaces the cached object, which ends the life of references handed
  // out earlier; callers should not keep them.
  if (!cached || cached->first != assets)
    cached.emplace(assets, Load(assets / "config" / "services.json"));
  return cached->second;
}

const std::string& ServiceIds::Achievement(std::string_view report) const {
  const auto it = byReport_.find(report);
  return it == byReport_.end() ? kNone : it->second;
}

const std::string& ServiceIds::ReportOf(std::string_view id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? kNone : it->second;
}

}  // namespace hb
