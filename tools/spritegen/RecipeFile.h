#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Scope.h"

namespace hb::tools {

/// One recipe file with everything it pulls in through "include": its palette (named colours),
/// its defs (reusable lists of drawing operations) and its raw JSON.
class RecipeFile {
 public:
  /// Reads and merges includes (paths relative to the including file; later entries win).
  static RecipeFile load(const std::filesystem::path& path);
  /// Builds a file from JSON already in memory (used by tests); includes resolve against `dir`.
  static RecipeFile fromJson(const nlohmann::ordered_json& json, const std::filesystem::path& dir,
                             const std::string& label);

  const nlohmann::ordered_json& json() const { return json_; }
  const std::string& label() const { return label_; }
  /// A reusable definition, or nullptr.
  const nlohmann::ordered_json* def(const std::string& name) const;
  /// Puts the palette into `scope` as string variables, so "$name" finds them.
  void addPalette(Scope& scope) const;

 private:
  void merge(const nlohmann::ordered_json& json, const std::filesystem::path& dir, int depth);

  nlohmann::ordered_json json_;
  std::string label_;
  std::map<std::string, std::string> palette_;
  std::map<std::string, nlohmann::ordered_json> defs_;
};

}  // namespace hb::tools
