#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoreFile.hpp"
#include "engine/store/StoreFolder.hpp"
#include "engine/store/StoreLoadReport.hpp"
#include "engine/store/StoreValue.hpp"

namespace hb {

/// All progress and settings of the game: int and float values under text keys, kept in memory
/// and written to one file in a folder. Writes change memory at once and only mark the store
/// dirty; the disk is reached by Flush() (scene change, quit, focus loss) and by FlushIfDue()
/// at most once a second. Nothing is ever deleted, only overwritten. Bad files and I/O failures
/// never throw: loading falls back (main file, backup, defaults) and Flush() reports false.
/// Single-threaded, like the rest of the game loop; one Store per folder.
class Store {
 public:
  using Logger = std::function<void(const std::string&)>;
  using Entry = std::pair<std::string, StoreValue>;

  /// The periodic flush waits at least this long after the previous write.
  static constexpr double kFlushIntervalSeconds = 1.0;

  /// Memory only: never touches the disk (tests, tools). Flush() just clears Dirty().
  Store();
  /// Creates dir if needed and loads the store file inside it.
  explicit Store(std::filesystem::path dir);
  /// Same, with the logger in place before loading, so load messages go to it too.
  Store(std::filesystem::path dir, Logger logger);
  /// Same, with the folder's files under other names than store.txt/store.bak, so a second store
  /// can share the folder. Throws std::invalid_argument for names StoreFolder::CheckNames refuses.
  Store(std::filesystem::path dir, Logger logger, StoreFolder::FileNames names);
  /// Writes what is still dirty: a safety net, the engine flushes on quit anyway.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  bool HasKey(std::string_view key) const;
  /// The value with its kind, if the key was ever written.
  std::optional<StoreValue> Find(std::string_view key) const;

  /// Writing the value a key already holds changes nothing and does not make the store dirty.
  /// A key longer than StoreFile::kMaxKeyBytes, or a new key once the file would outgrow
  /// StoreFile::kMaxFileBytes, is refused with a log line: such a file could not be loaded again.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  /// True when memory holds changes the disk has not seen yet.
  bool Dirty() const { return dirty_; }
  /// Writes now if dirty. False on I/O failure: the values stay in memory and dirty, and the
  /// reason stays in LastError() until a later flush succeeds.
  bool Flush();
  /// Called every frame with real (unscaled) seconds since start; flushes when dirty and at least
  /// kFlushIntervalSeconds have passed since the last write (the first write goes out at once).
  void FlushIfDue(double realSeconds);

  const StoreLoadReport& LoadReport() const { return report_; }
  /// Why the last flush failed; empty when the last flush worked.
  const std::string& LastError() const { return lastError_; }
  /// Diagnostics go here (default: stderr); an empty function silences them. The logger must
  /// stay valid as long as the store: the destructor may still log.
  void SetLogger(Logger logger) { logger_ = std::move(logger); }
  /// Every key with its value, sorted by key bytes: for the state dump and for tests.
  std::vector<Entry> Entries() const;

 private:
  void Put(std::string_view key, StoreValue value);
  /// Logs, once per store, that a write was refused because the file would be too large.
  void RefuseFull(std::string_view key);
  void Log(const std::string& message) const;
  void Fail(std::string error);

  Logger logger_;
  std::optional<StoreFolder> folder_;
  StoreMap entries_;
  StoreLoadReport report_;
  std::string lastError_;
  /// Upper bound of the file size, so a new key that would make the file unloadable is refused.
  /// The file's size as it would be written now (the frame counted at its largest).
  std::size_t fileSize_ = StoreFile::kFrameBytes;
  bool dirty_ = false;
  bool warnedLongKey_ = false, warnedFull_ = false;
  /// The frame clock as last seen by FlushIfDue, and when the last write happened on it.
  bool clockSeen_ = false, wroteOnClock_ = false;
  double now_ = 0, lastWrite_ = 0;
};

}  // namespace hb
