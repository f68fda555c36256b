/*
 * Loads a recipe and gathers the palette and defs from it and its includes. load parses the file
 * and passes it to fromJson, which keeps the top-level JSON and starts merge; merge calls itself
 * for includes before adding a file's own entries. Afterwards the renderer looks up defs by name,
 * and addPalette copies the colours into a scope.
 */
#include "RecipeFile.h"

#include "FileUtil.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

nlohmann::ordered_json parseJson(const std::filesystem::path& path) {
  try {
    // The last two arguments make the parser throw on errors and skip comments in the JSON.
    return nlohmann::ordered_json::parse(FileUtil::readText(path), nullptr, true, true);
  } catch (const nlohmann::ordered_json::exception& e) {
    throw RecipeError(path.string() + ": invalid JSON: " + e.what());
  } catch (const std::runtime_error& e) {
    // Read failures are turned into RecipeError too, so callers handle a single error type.
    throw RecipeError(e.what());
  }
}

}  // namespace

RecipeFile RecipeFile::load(const std::filesystem::path& path) {
  return fromJson(parseJson(path), path.parent_path(), path.filename().string());
}

RecipeFile RecipeFile::fromJson(const nlohmann::ordered_json& json,
                                const std::filesystem::path& dir, const std::string& label) {
  if (!json.is_object()) throw RecipeError(label + ": a recipe file must be a JSON object");
  RecipeFile file;
  file.json_ = json;
  file.label_ = label;
  file.merge(json, dir, 0);
  return file;
}

// Includes go first and entries overwrite by key, so a file wins over what it includes, and a
// later include wins over an earlier one.
void RecipeFile::merge(const nlohmann::ordered_json& json, const std::filesystem::path& dir,
                       int depth) {
  // The top file has depth 0, so eight levels of includes work and the ninth throws, which also
  // ends a cycle.
  if (depth > 8) throw RecipeError(label_ + ": includes nested too deeply (a cycle?)");
  if (json.contains("include")) {
    const auto& inc = json["include"];
    if (!inc.is_array()) throw RecipeError(label_ + ": \"include\" must be a list of file names");
    for (const auto& name : inc) {
      if (!name.is_string()) throw RecipeError(label_ + ": include entries must be strings");
      // Names are resolved against the directory of the file that includes them, not that of the
      // top recipe.
      std::filesystem::path p = dir / name.get<std::string>();
      merge(parseJson(p), p.parent_path(), depth + 1);
    }
  }
  if (json.contains("palette")) {
    const auto& pal = json["palette"];
    if (!pal.is_object()) throw RecipeError(label_ + ": \"palette\" must be an object");
    for (const auto& [key, value] : pal.items()) {
      if (!value.is_string())
        throw RecipeError(label_ + ": palette entry " + key + " must be a string");
      palette_[key] = value.get<std::string>();
    }
  }
  if (json.contains("defs")) {
    const auto& defs = json["defs"];
    if (!defs.is_object()) throw RecipeError(label_ + ": \"defs\" must be an object");
    for (const auto& [key, value] : defs.items()) defs_[key] = value;
  }
}

// Returns null for an unknown name. The pointer leads into this object's map, so it is valid only
// while the RecipeFile lives.
const nlohmann::ordered_json* RecipeFile::def(const std::string& name) const {
  auto it = defs_.find(name);
  return it == defs_.end() ? nullptr : &it->second;
}

void RecipeFile::addPalette(Scope& scope) const {
  for (const auto& [key, value] : palette_) scope.setString(key, value);
}

}  // namespace hb::tools
