/*
 * Answers sign-in, achievement and leaderboard requests from local state, held in memory for
 * lookups and in a key-value store for later runs. The constructor fills the memory side from the
 * store; after that, a report that changes something goes to the store first, then to memory, then
 * to disk through Persist. State changes inside the request, while callbacks and overlay calls are
 * posted to the queue with their results already fixed. Signed out, reports answer false and score
 * lists come back empty.
 */
#include "engine/services/LocalGameServices.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/ServiceOverlay.hpp"
#include "engine/store/Store.hpp"
#include "engine/store/StoreFile.hpp"

namespace hb {
namespace {

constexpr std::string_view kAchievementPrefix = "ach:";
constexpr std::string_view kBestPrefix = "best:";

/// '%' and ':' escaped, so the one raw ':' of a best-score key splits it back.
std::string EscapePart(std::string_view part) {
  // '%' needs escaping as well, or a name that really contains "%3A" would read back with a ':' in
  // its place. "a:b%" becomes "a%3Ab%25".
  std::string out;
  out.reserve(part.size());
  for (char c : part) {
    if (c == '%') {
      out += "%25";
    } else if (c == ':') {
      out += "%3A";
    } else {
      out += c;
    }
  }
  return out;
}

/// Undoes EscapePart, accepting only its own spelling: a raw ':' or any other escape would let
/// two keys name the same score, and the stale one could win at the next load.
std::optional<std::string> UnescapePart(std::string_view part) {
  std::string out;
  out.reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] == ':') return std::nullopt;
    if (part[i] != '%') {
      out += part[i];
      continue;
    }
    // substr stops at the end of the text, so a '%' with fewer than two characters after it gives
    // a short code that matches neither escape and is rejected. i + 1 is at most size(), which
    // substr accepts.
    const std::string_view code = part.substr(i + 1, 2);
    if (code == "25") {
      out += '%';
    } else if (code == "3A") {
      out += ':';
    } else {
      return std::nullopt;
    }
    i += 2;
  }
  return out;
}

/// A fresh one-time code: 128 random bits in hex.
std::string NewServerCode() {
  std::random_device device;
  std::string code = "local-";
  constexpr char kHex[] = "0123456789abcdef";
  for (int i = 0; i < 4; ++i) {
    // Four draws of 32 bits, each read from the top four bits down (shifts 28, 24 and so on to 0),
    // give 32 hex digits after the prefix.
    const std::uint32_t bits = device();
    for (int shift = 28; shift >= 0; shift -= 4) code += kHex[(bits >> shift) & 0xF];
  }
  return code;
}

}  // namespace

LocalGameServices::LocalGameServices(MainThreadQueue& queue)
    : LocalGameServices(queue, {}, Settings{}) {}

LocalGameServices::LocalGameServices(MainThreadQueue& queue, std::filesystem::path folder,
                                     Settings settings)
    : queue_(queue),
      settings_(std::move(settings)),
      overlay_(std::make_shared<ServiceOverlay*>(nullptr)) {
  // LoadFromStore rejects best scores whose player part is empty, so scores saved under an empty
  // name would be lost at the next start.
  if (settings_.playerName.empty()) {
    Log::Warn("services: no player name given; using 'Player'");
    settings_.playerName = "Player";
  }
  if (folder.empty()) {
    store_ = std::make_unique<Store>();
  } else {
    persistent_ = true;
    store_ = std::make_unique<Store>(
        std::move(folder), [](const std::string& m) { Log::Warn("services: ", m); },
        StoreFolder::FileNames{std::string(kMainName), std::string(kBackupName)});
  }
  // Has to run before signedIn_ is set below, because an entry in the file can change
  // staySignedOut.
  LoadFromStore();
  // The device's platform account is remembered from earlier runs, as phones keep it: reports
  // made before this run's Authenticate answers (the first level's, at scene start) still count.
  signedIn_ = !settings_.staySignedOut;
}

// Queued answers hold only a weak pointer to the overlay cell, so they stay harmless after this.
LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::LoadFromStore() {
  // One line for all the bad entries of a file: a hand edit gone wrong is usually repeated.
  bool warnedBadKey = false;
  const auto ignore = [&warnedBadKey](const std::string& key) {
    if (!warnedBadKey) {
      Log::Warn("services: ignored the malformed entry '", StoreFile::EscapeKey(key),
                "' (and any like it)");
    }
    warnedBadKey = true;
  };
  // Keys with neither prefix pass without a warning; the sign-out setting is one of them and is
  // looked up by itself after the loop.
  for (const auto& [key, value] : store_->Entries()) {
    const std::string_view k = key;
    if (k.starts_with(kAchievementPrefix)) {
      // "ach:" with no id after it is malformed, while a value of 0 is well formed and simply
      // means not unlocked.
      if (!value.IsInt() || k.size() == kAchievementPrefix.size()) {
        ignore(key);
      } else if (value.AsInt() != 0) {
        unlocked_.emplace(k.substr(kAchievementPrefix.size()));
      }
    } else if (k.starts_with(kBestPrefix)) {
      const std::string_view rest = k.substr(kBestPrefix.size());
      // Escaped names hold no raw ':', so the first one is the separator: "best:a%3Ab:Ann" gives
      // board "a:b" and player "Ann". A second raw ':' lands in the player part, where
      // UnescapePart refuses it.
      const std::size_t colon = rest.find(':');
      std::optional<std::string> board, player;
      if (colon != std::string_view::npos) {
        board = UnescapePart(rest.substr(0, colon));
        player = UnescapePart(rest.substr(colon + 1));
      }
      if (!value.IsInt() || !board || !player || board->empty() || player->empty()) {
        ignore(key);
        continue;
      }
      best_[*board][*player] = value.AsInt();
    }
  }
  if (const std::optional<StoreValue> stay = store_->Find(kStaySignedOutKey); stay) {
    if (stay->IsInt()) {
      settings_.staySignedOut = stay->AsInt() != 0;
    } else {
      Log::Warn("services: ", kStaySignedOutKey, " must be an int (0 or 1); ignored it");
    }
  }
}

void LocalGameServices::Authenticate(std::function<void(AuthResult)> done) {
  signedIn_ = !settings_.staySignedOut;
  if (!signedIn_) serverCode_.clear();
  const AuthResult result = signedIn_ ? AuthResult::Success : AuthResult::Failed;
  if (done) queue_.Post([done = std::move(done), result] { done(result); });
}

void LocalGameServices::RequestServerAccessCode(bool forceRefresh,
                                                std::function<void(std::string code)> done) {
  std::string code;
  if (signedIn_) {
    // The first request makes a code, and later ones get the same code until forceRefresh asks for
    // a new one.
    if (forceRefresh || serverCode_.empty()) serverCode_ = NewServerCode();
    code = serverCode_;
  }
  if (done) queue_.Post([done = std::move(done), code = std::move(code)] { done(code); });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent,
                                       std::function<void(bool ok)> done) {
  if (RefuseEmpty(achievementId, "achievement", warnedAchievement_))
    return Answer(std::move(done), false);
  // NaN must be caught before the comparison with 100 below: that comparison is false for NaN, so
  // the report would go on to unlock the achievement.
  if (std::isnan(percent)) {
    if (!warnedPercent_) Log::Warn("services: refused a NaN progress for '", achievementId, "'");
    warnedPercent_ = true;
    return Answer(std::move(done), false);
  }
  if (!signedIn_) return Answer(std::move(done), false);
  // Partial progress is accepted but not kept: 99.9 answers true and changes nothing.
  if (percent < 100.0) return Answer(std::move(done), true);
  // The hot path: reports of an achievement already unlocked come every frame, so they never
  // touch the disk, not even to retry a failed write (the next change or the close does that).
  if (unlocked_.contains(achievementId)) return Answer(std::move(done), OnDisk());

  // The store comes before the set: when it refuses the key, unlocked_ stays without the id, so
  // the next report tries again instead of passing for a repeat.
  if (!Put(std::string(kAchievementPrefix) + achievementId, 1))
    return Answer(std::move(done), false);
  unlocked_.insert(achievementId);
  const bool ok = Persist();
  Answer(std::move(done), ok);
  // Only the report that unlocks gets this far, so repeats bring no second notice. A failed disk
  // write does not hold the notice back.
  queue_.Post([slot = std::weak_ptr<ServiceOverlay*>(overlay_), id = achievementId] {
    if (const auto overlay = slot.lock(); overlay && *overlay) (*overlay)->AchievementUnlocked(id);
  });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool ok)> done) {
  if (RefuseEmpty(leaderboardId, "leaderboard", warnedBoard_))
    return Answer(std::move(done), false);
  if (!signedIn_) return Answer(std::move(done), false);
  // The game's scores are 32-bit; a value past that still ranks as the best that fits.
  const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  const auto board = best_.find(leaderboardId);
  // A player without an entry gets the score stored whatever its value, even 0 or below. With a
  // best of 500, another 500 counts as no better and 501 replaces it.
  if (board != best_.end()) {
    const auto it = board->second.find(settings_.playerName);
    if (it != board->second.end() && clamped <= it->second)
      return Answer(std::move(done), OnDisk());
  }
  // As with achievements, a key the store refuses leaves the best in memory as it was.
  if (!Put(BestKey(leaderboardId, settings_.playerName), clamped))
    return Answer(std::move(done), false);
  best_[leaderboardId][settings_.playerName] = clamped;
  Answer(std::move(done), Persist());
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
  bool ok = true;
  if (RefuseEmpty(leaderboardId, "leaderboard", warnedBoard_)) ok = false;
  if (ok && !signedIn_) {
    Log::Info("services: not signed in; the leaderboard '", leaderboardId, "' stays closed");
    ok = false;
  }
  if (!ok) return;
  // The entries are a snapshot taken at the request, so a score reported before the overlay opens
  // is not in the list it shows.
  queue_.Post([slot = std::weak_ptr<ServiceOverlay*>(overlay_), id = leaderboardId,
               entries = Entries(leaderboardId)] {
    if (const auto overlay = slot.lock(); overlay && *overlay) {
      (*overlay)->ShowLeaderboard(id, entries);
    }
  });
}

void LocalGameServices::LoadScores(const std::string& leaderboardId,
                                   std::function<void(std::vector<LeaderboardEntry>)> done) {
  std::vector<LeaderboardEntry> entries;
  // The id is checked before the sign-in state, so an empty one is warned about even while signed
  // out. In both cases done still gets an answer, with an empty list.
  if (!RefuseEmpty(leaderboardId, "leaderboard", warnedBoard_) && signedIn_) {
    entries = Entries(leaderboardId);
  }
  if (done) {
    queue_.Post([done = std::move(done), entries = std::move(entries)] { done(entries); });
  }
}

bool LocalGameServices::IsUnlocked(const std::string& achievementId) const {
  return unlocked_.contains(achievementId);
}

// Reads the scores in memory for whichever player is named, signed in or not; an unknown board or
// player gives no value rather than 0.
std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& leaderboardId,
                                                         const std::string& player) const {
  const auto board = best_.find(leaderboardId);
  if (board == best_.end()) return std::nullopt;
  const auto it = board->second.find(player);
  if (it == board->second.end()) return std::nullopt;
  return it->second;
}

// LoadFromStore takes this key apart again, so the two must change together, and a new format
// would leave saved scores unread. "a:b" and "Ann" give "best:a%3Ab:Ann".
std::string LocalGameServices::BestKey(std::string_view leaderboardId, std::string_view player) {
  return std::string(kBestPrefix) + EscapePart(leaderboardId) + ":" + EscapePart(player);
}

bool LocalGameServices::Persist() {
  if (!store_->Dirty()) return true;
  // Counted before the flush, so a failed attempt counts too; a store without a folder is flushed
  // but not counted.
  if (persistent_) ++diskWrites_;
  return store_->Flush();
}

bool LocalGameServices::OnDisk() const {
  return !store_->Dirty();
}

bool LocalGameServices::Put(const std::string& key, int value) {
  store_->SetInt(key, value);
  // Reading the key back shows whether the set took: a key that is missing, not an int or holding
  // another number counts as refused.
  const std::optional<StoreValue> stored = store_->Find(key);
  return stored && stored->IsInt() && stored->AsInt() == value;
}

// The caller passes the flag, and the three leaderboard requests share warnedBoard_, so an empty
// id in one of them silences the warning for the others.
bool LocalGameServices::RefuseEmpty(const std::string& id, const char* what, bool& warned) {
  if (!id.empty()) return false;
  if (!warned) Log::Warn("services: refused a request with an empty ", what, " id");
  warned = true;
  return true;
}

std::vector<LeaderboardEntry> LocalGameServices::Entries(const std::string& leaderboardId) const {
  std::vector<LeaderboardEntry> entries;
  const auto board = best_.find(leaderboardId);
  if (board == best_.end()) return entries;
  // The inner map yields players in name order, and the stable sort below keeps that order among
  // equal scores; an unordered container here would lose it. The rank of 0 is filled in after
  // sorting.
  for (const auto& [player, score] : board->second) {
    entries.push_back({0, player, score, player == settings_.playerName});
  }
  // Best first; equal scores by name, so the order never depends on the map.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A tie copies the rank above it, and the next lower score takes its position in the list: 50,
    // 50, 30 rank 1, 1, 3.
    const bool tied = i > 0 && entries[i].score == entries[i - 1].score;
    entries[i].rank = tied ? entries[i - 1].rank : static_cast<int>(i) + 1;
  }
  return entries;
}

// A request without a callback is allowed and posts nothing.
void LocalGameServices::Answer(std::function<void(bool)> done, bool ok) {
  if (done) queue_.Post([done = std::move(done), ok] { done(ok); });
}

}  // namespace hb
