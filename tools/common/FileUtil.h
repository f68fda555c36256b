#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hb::tools {

/// Small file helpers shared by the generators.
class FileUtil {
 public:
  static std::string readText(const std::filesystem::path& path);
  /// Writes atomically (temp file + rename) so a crash never leaves a half-written asset.
  static void writeBytes(const std::filesystem::path& path, const std::string& bytes);
  /// Writes only when the content differs; returns true if the file was (re)written. Keeps
  /// timestamps of unchanged files, which matters for files in the source tree.
  static bool writeIfChanged(const std::filesystem::path& path, const std::string& bytes);
  /// Regular files in `dir` whose name ends in `ext` (e.g. ".json"), sorted by name; an absent
  /// folder yields an empty list.
  static std::vector<std::filesystem::path> listFiles(const std::filesystem::path& dir,
                                                      const std::string& ext);
  /// Asset names are lower case letters, digits and underscores, starting with a letter.
  static bool isValidName(const std::string& name);
};

}  // namespace hb::tools
