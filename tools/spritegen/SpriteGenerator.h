#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "GeneratedSprite.h"
#include "RecipeFile.h"

namespace hb::tools {

/// Turns every sprite recipe in <assets>/sprites/*.json into PNG files plus index.json in
/// <out>/sprites. A PNG in <art>/sprites/ with a sprite's name is copied instead of drawing it.
class SpriteGenerator {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr int kPixelsPerUnit = 64;

  struct Options {
    std::filesystem::path recipeDir;  ///< folder of *.json sprite recipes
    std::filesystem::path artDir;     ///< folder of hand-made overrides (may be absent)
    std::filesystem::path outDir;     ///< receives <name>.png and index.json
  };

  explicit SpriteGenerator(Options options) : options_(std::move(options)) {}

  /// Draws and writes everything; returns the sprites sorted by name. Throws RecipeError for
  /// broken recipes (naming the file, sprite and op) and std::runtime_error for I/O failures.
  std::vector<GeneratedSprite> run() const;

  /// Draws one frame of one sprite recipe (the object inside "sprites").
  static RgbaImage renderFrame(const RecipeFile& file, const Json& sprite, int frame);

  /// The index.json document for a set of sprites.
  static Json makeIndex(const std::vector<GeneratedSprite>& sprites);

 private:
  Options options_;
};

}  // namespace hb::tools
