#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreFile.hpp"
#include "engine/store/StoreLoadReport.hpp"

namespace hb {

/// The store's folder on disk: the main file, its backup, and the steps that replace them so that
/// a crash or power cut at any instant leaves at least one complete, checksummed copy. Damaged
/// files are renamed aside (never deleted, never overwritten) so they can be looked at later.
/// Nothing here throws on I/O trouble; every failure comes back as text.
class StoreFolder {
 public:
  static constexpr std::string_view kMainName = "store.txt";
  static constexpr std::string_view kBackupName = "store.bak";

  /// The pair of file names inside the folder, so a second store (the local game services) can
  /// share the folder with its own files. Both must be plain, distinct file names.
  struct FileNames {
    std::string main;
    std::string backup;
  };
  static FileNames DefaultNames() { return {std::string(kMainName), std::string(kBackupName)}; }
  /// Why names cannot be used ("" when they can): empty, a path, "." or "..", or both the same.
  static std::string CheckNames(const FileNames& names);

  explicit StoreFolder(std::filesystem::path dir);
  /// Throws std::invalid_argument when CheckNames refuses the names: that is a programming error,
  /// not trouble on disk.
  StoreFolder(std::filesystem::path dir, FileNames names);

  struct LoadResult {
    StoreMap entries;
    StoreLoadReport report;
  };
  /// Main file, else the backup, else nothing; creates the folder if needed.
  LoadResult Load() const;

  struct WriteResult {
    bool ok = false;
    std::string error;                  ///< why the write failed; the old files are untouched
    std::vector<std::string> warnings;  ///< written, but something on the side went wrong
  };
  /// Durably replaces the main file with text, keeping the previous main file as the backup.
  WriteResult Write(std::string_view text) const;

  const std::filesystem::path& Dir() const { return dir_; }
  const std::filesystem::path& MainPath() const { return main_; }
  const std::filesystem::path& BackupPath() const { return backup_; }

 private:
  /// Makes the backup a copy of the current main file (a hard link when the file system has them).
  std::string RefreshBackup(std::string_view mainText) const;

  std::filesystem::path dir_, main_, backup_;
};

}  // namespace hb
