/*
 * Keeps the store's values in a sorted map and moves them to and from disk through the folder
 * object. Construction loads the map and adds up the size its file would have; each accepted write
 * then updates the map, that size and the dirty flag together. Flush turns the whole map into text
 * and hands it to the folder, while FlushIfDue only decides when to call it. Refusals and I/O
 * failures end in the log, not in an exception.
 */
#include "engine/store/Store.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace hb {
namespace {

void LogToStderr(const std::string& message) {
  std::fprintf(stderr, "store: %s\n", message.c_str());
}

/// A key quoted in a log line: escaped like in the file and cut short.
std::string Quote(std::string_view key) {
  // The cut counts raw bytes before escaping, so 48 bytes can still print as up to 144 characters.
  constexpr std::size_t kMax = 48;
  std::string out = "'" + StoreFile::EscapeKey(key.substr(0, kMax)) + "'";
  if (key.size() > kMax) out += "...";
  return out;
}

}  // namespace

Store::Store() : logger_(LogToStderr) {}

Store::Store(std::filesystem::path dir) : Store(std::move(dir), LogToStderr) {}

Store::Store(std::filesystem::path dir, Logger logger)
    : Store(std::move(dir), std::move(logger), StoreFolder::DefaultNames()) {}

Store::Store(std::filesystem::path dir, Logger logger, StoreFolder::FileNames names)
    : logger_(std::move(logger)) {
  // Bad names are a programming error, and falling back to memory would pass every save as done.
  if (std::string problem = StoreFolder::CheckNames(names); !problem.empty()) {
    throw std::invalid_argument("store file names: " + problem);
  }
  try {
    folder_.emplace(std::move(dir), std::move(names));
    StoreFolder::LoadResult loaded = folder_->Load();
    entries_ = std::move(loaded.entries);
    report_ = std::move(loaded.report);
  } catch (const std::exception& e) {
    // Loading may throw halfway, so map and report are both reset and the game starts from
    // defaults.
    entries_.clear();
    report_ = {};
    report_.source = StoreLoadReport::Source::Defaults;
    report_.messages.push_back(std::string("loading failed: ") + e.what());
  }
  // Adds to the frame size already in fileSize_; Put relies on this total matching the map.
  for (const auto& [key, value] : entries_) fileSize_ += StoreFile::LineSize(key, value);
  for (const std::string& message : report_.messages) Log(message);
}

Store::~Store() {
  // Flush catches what the write throws, which matters here because an exception leaving a
  // destructor ends the program.
  if (dirty_ && folder_) Flush();
}

std::optional<StoreValue> Store::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

int Store::GetInt(std::string_view key, int fallback) const {
  const auto it = entries_.find(key);
  // A key held as the other kind yields the fallback; nothing is converted.
  return it != entries_.end() && it->second.IsInt() ? it->second.AsInt() : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.IsFloat() ? it->second.AsFloat() : fallback;
}

bool Store::HasKey(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

void Store::SetInt(std::string_view key, int value) {
  Put(key, StoreValue::FromInt(value));
}

void Store::SetFloat(std::string_view key, float value) {
  Put(key, StoreValue::FromFloat(value));
}

void Store::Put(std::string_view key, StoreValue value) {
  if (const auto it = entries_.find(key); it != entries_.end()) {
    if (it->second == value) return;
    // A longer value may not push the file past the cap (only possible within bytes of it).
    const std::size_t before = StoreFile::FormatValue(it->second).size();
    const std::size_t after = StoreFile::FormatValue(value).size();
    // Testing for growth first keeps the unsigned subtraction from wrapping, and lets a value of
    // equal or shorter text through even at the cap.
    if (after > before && fileSize_ + (after - before) > StoreFile::kMaxFileBytes) {
      RefuseFull(key);
      return;
    }
    // Only the value's length counts, as both kind prefixes take two bytes: 100 replaced by 5
    // lowers the total by 2. Adding before subtracting avoids a wrap below zero.
    fileSize_ = fileSize_ + after - before;
    it->second = value;
    dirty_ = true;
    return;
  }
  // Warn once per store: a game bug that hits this usually hits it every frame.
  if (key.size() > StoreFile::kMaxKeyBytes) {
    if (!warnedLongKey_) {
      Log("refused key " + Quote(key) + " of " + std::to_string(key.size()) +
          " bytes: keys are at most " + std::to_string(StoreFile::kMaxKeyBytes) + " bytes");
    }
    warnedLongKey_ = true;
    return;
  }
  // For key "hp" and int 100 the line is "i hp 100" plus a line break, 9 bytes.
  const std::size_t line = StoreFile::LineSize(key, value);
  if (fileSize_ + line > StoreFile::kMaxFileBytes) {
    RefuseFull(key);
    return;
  }
  entries_.emplace(std::string(key), value);
  fileSize_ += line;
  dirty_ = true;
}

void Store::RefuseFull(std::string_view key) {
  if (!warnedFull_) {
    Log("refused the write of key " + Quote(key) + ": the store file would grow past " +
        std::to_string(StoreFile::kMaxFileBytes) + " bytes");
  }
  warnedFull_ = true;
}

bool Store::Flush() {
  if (!dirty_) return true;
  if (clockSeen_) {
    // Stamped before the attempt, so a failed write also waits out the interval before FlushIfDue
    // retries.
    lastWrite_ = now_;
    wroteOnClock_ = true;
  }
  if (!folder_) {
    dirty_ = false;
    return true;
  }
  try {
    const std::string text = StoreFile::Serialise(entries_);
    if (text.size() > StoreFile::kMaxFileBytes) {
      Fail("the store is " + std::to_string(text.size()) + " bytes, over the limit of " +
           std::to_string(StoreFile::kMaxFileBytes) + "; the file on disk was kept");
      return false;
    }
    StoreFolder::WriteResult written = folder_->Write(text);
    for (const std::string& warning : written.warnings) Log(warning);
    if (!written.ok) {
      Fail(std::move(written.error));
      return false;
    }
  } catch (const std::exception& e) {
    Fail(std::string("flush failed: ") + e.what());
    return false;
  }
  if (!lastError_.empty()) Log("saved again after the earlier failure");
  lastError_.clear();
  // Cleared only after a good write; the failure returns above leave it set, so a later flush
  // tries again.
  dirty_ = false;
  return true;
}

void Store::FlushIfDue(double realSeconds) {
  // NaN fails every comparison below and would make each frame count as due.
  if (!std::isfinite(realSeconds)) return;
  now_ = realSeconds;
  clockSeen_ = true;
  if (!dirty_) return;
  // A clock that went backwards (a restarted timer) counts as due rather than stalling saves.
  if (wroteOnClock_ && realSeconds >= lastWrite_ &&
      realSeconds - lastWrite_ < kFlushIntervalSeconds) {
    // After a write at 10.0, a call at 10.4 stops here, while 11.0 or 3.0 goes on to flush.
    return;
  }
  Flush();
}

std::vector<Store::Entry> Store::Entries() const {
  return std::vector<Entry>(entries_.begin(), entries_.end());
}

void Store::Log(const std::string& message) const {
  if (!logger_) return;
  try {
    logger_(message);
  } catch (...) {
    // A broken logger must not take a save down with it.
  }
}

void Store::Fail(std::string error) {
  // Log a failure once, not on every retry a second later.
  if (error != lastError_) Log("save failed: " + error);
  // Kept for LastError, and a non-empty text also tells the next good flush to log the recovery.
  lastError_ = std::move(error);
}

}  // namespace hb
