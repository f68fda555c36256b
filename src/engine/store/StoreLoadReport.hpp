#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hb {

/// What loading found: which file served, and what was set aside and why.
struct StoreLoadReport {
  enum class Source {
    Memory,    ///< a memory-only store: the disk was never looked at
    Main,      ///< the main file loaded
    Backup,    ///< the main file was missing or damaged; the backup loaded
    Defaults,  ///< no usable file (first run, or both damaged): the store starts empty
  };

  Source source = Source::Memory;
  /// One line per event worth telling (a damaged file, where it went, what loaded instead).
  /// Empty on a clean load and on a first run.
  std::vector<std::string> messages;
  /// Damaged files that were renamed aside for inspection, in the order it happened.
  std::vector<std::filesystem::path> setAside;

  static const char* SourceName(Source source) {
    switch (source) {
      case Source::Memory:
        return "memory";
      case Source::Main:
        return "main";
      case Source::Backup:
        return "backup";
      case Source::Defaults:
        return "defaults";
    }
    return "?";
  }
};

}  // namespace hb
