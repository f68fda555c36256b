#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "GeneratedTileset.h"
#include "RecipeFile.h"

namespace hb::tools {

/// Turns tileset recipes (<recipes>/*.json) into a grid image of 64 x 64 tiles and a Tiled
/// tileset file (.tsj) per tileset. The .tsj can also be kept in a second folder (the source
/// tree) so map files can point at it; that copy is rewritten only when it changes.
class TilesetGenerator {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr int kTileSize = 64;

  struct Options {
    std::filesystem::path recipeDir;   ///< folder of *.json tileset recipes
    std::filesystem::path artDir;      ///< <name>.png here replaces the drawn image
    std::filesystem::path outDir;      ///< receives <name>.png and <name>.tsj
    std::filesystem::path tsjCopyDir;  ///< if set, <name>.tsj is mirrored here
  };

  explicit TilesetGenerator(Options options) : options_(std::move(options)) {}

  std::vector<GeneratedTileset> run() const;

  /// Draws one tileset recipe (an entry of "tilesets"); returns image and tile names.
  static GeneratedTileset render(const RecipeFile& file, const Json& tileset);
  /// The Tiled JSON tileset document for a recipe entry.
  static Json makeTsj(const Json& tileset, int imageWidth, int imageHeight);

 private:
  Options options_;
};

}  // namespace hb::tools
