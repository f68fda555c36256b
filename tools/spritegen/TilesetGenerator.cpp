/*
 * Builds a tile atlas image and a matching Tiled tileset document for each tileset entry found in
 * a folder of recipes. Files and entries are handled one after another; only the tiles within one
 * tileset are drawn in parallel. Each entry is validated, then its image is drawn or taken from a
 * hand-made replacement, and the document is made from the same entry. A tile's position in the
 * recipe list is its id in both outputs, so reordering the list changes what existing maps show.
 * Leftover outputs are deleted at the end, once the names of all tilesets are known.
 */
#include "TilesetGenerator.h"

#include <map>
#include <set>

#include "Canvas.h"
#include "FileUtil.h"
#include "OpRenderer.h"
#include "Parallel.h"
#include "PngFile.h"
#include "RecipeError.h"
#include "ValueReader.h"

namespace hb::tools {
namespace {

using Json = TilesetGenerator::Json;
constexpr int kTile = TilesetGenerator::kTileSize;

// Rejects misspelt fields; keys starting with an underscore or two slashes are left alone and can
// serve as notes. The text in what opens the error message.
void checkFields(const Json& obj, const std::set<std::string>& allowed, const std::string& what) {
  for (const auto& [key, value] : obj.items()) {
    if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;
    if (!allowed.contains(key)) throw RecipeError(what + ": unknown field \"" + key + "\"");
  }
}

/// Validates the recipe entry and returns its name, columns and tile list.
struct TilesetHeader {
  std::string name;
  int columns = 8;
  // Points into the JSON given to readHeader, so that JSON must outlive the header. It is null
  // only until readHeader has filled it.
  const Json* tiles = nullptr;
};

// Checks the tiles as well as the tileset itself, so render and makeTsj can read name, kind and
// ops without testing for them again. Both call it themselves and so also work on an entry that
// has not been through run.
TilesetHeader readHeader(const Json& t) {
  if (!t.is_object() || !t.contains("name") || !t["name"].is_string()) {
    throw RecipeError("each tileset needs a name");
  }
  TilesetHeader header;
  header.name = t["name"].get<std::string>();
  if (!FileUtil::isValidName(header.name)) {
    throw RecipeError("tileset name \"" + header.name +
                      "\" must be lower case, digits, underscores");
  }
  checkFields(t, {"name", "columns", "tiles", "vars"}, header.name);
  if (t.contains("columns")) {
    if (!t["columns"].is_number_integer())
      throw RecipeError(header.name + ": columns must be whole");
    header.columns = t["columns"].get<int>();
  }
  // Tested outside the block above, so the default passes through it too. The lower bound also
  // protects the row calculations, which divide by columns.
  if (header.columns < 1 || header.columns > 64)
    throw RecipeError(header.name + ": columns must be 1..64");
  if (!t.contains("tiles") || !t["tiles"].is_array() || t["tiles"].empty()) {
    throw RecipeError(header.name + ": \"tiles\" must be a non-empty list");
  }
  header.tiles = &t["tiles"];
  std::set<std::string> names;
  for (size_t i = 0; i < header.tiles->size(); ++i) {
    const Json& tile = (*header.tiles)[i];
    std::string where = header.name + " tile " + std::to_string(i);
    if (!tile.is_object()) throw RecipeError(where + ": must be an object");
    checkFields(tile, {"name", "kind", "solid", "properties", "vars", "ops"}, where);
    if (!tile.contains("name") || !tile["name"].is_string() ||
        !FileUtil::isValidName(tile["name"].get<std::string>())) {
      throw RecipeError(where + ": needs a lower-case \"name\"");
    }
    // Tile names need to be unique only within their own tileset, as the set is created anew on
    // each call.
    if (!names.insert(tile["name"].get<std::string>()).second) {
      throw RecipeError(where + ": duplicate tile name " + tile["name"].get<std::string>());
    }
    if (!tile.contains("kind") || !tile["kind"].is_string()) {
      throw RecipeError(where + ": needs a \"kind\" (floor, wall, decor, ...)");
    }
    if (tile.contains("solid") && !tile["solid"].is_boolean()) {
      throw RecipeError(where + ": solid must be true or false");
    }
    if (tile.contains("properties") && !tile["properties"].is_object()) {
      throw RecipeError(where + ": properties must be an object");
    }
    if (!tile.contains("ops")) throw RecipeError(where + ": no \"ops\" to draw");
  }
  return header;
}

// Wraps a value in the name, type and value form of a Tiled property. Integers are tested before
// numbers in general because is_number is true for both: 3 becomes "int" and 3.5 "float". Null,
// lists and objects are refused.
Json property(const std::string& name, const Json& value) {
  std::string type = "string";
  if (value.is_boolean()) {
    type = "bool";
  } else if (value.is_number_integer()) {
    type = "int";
  } else if (value.is_number()) {
    type = "float";
  } else if (!value.is_string()) {
    throw RecipeError("tile property " + name + " must be a string, number or bool");
  }
  return Json{{"name", name}, {"type", type}, {"value", value}};
}

}  // namespace

GeneratedTileset TilesetGenerator::render(const RecipeFile& file, const Json& tileset) {
  TilesetHeader header = readHeader(tileset);
  const size_t count = header.tiles->size();
  // Rounds up so that a partly filled last row still gets its space: 10 tiles in 8 columns give
  // (10 + 7) / 8 = 2 rows.
  const int rows = static_cast<int>((count + header.columns - 1) / header.columns);
  GeneratedTileset out;
  out.name = header.name;
  out.columns = header.columns;
  Canvas atlas(header.columns * kTile, rows * kTile);
  // Each tile is drawn on a canvas of its own and put into its own slot, so the parallel tasks
  // share no pixels. The atlas is assembled afterwards in a single thread.
  std::vector<Canvas> tiles(count);
  Parallel::forEach(count, [&](size_t i) {
    const Json& tile = (*header.tiles)[i];
    Scope root;
    file.addPalette(root);
    root.setNumber("id", static_cast<double>(i));
    // Tiles are still images: with t at 0 a list of keyframes yields its first entry.
    root.setNumber("t", 0);
    root.setNumber("w", kTile);
    root.setNumber("h", kTile);
    // The tileset's vars are evaluated again for every tile, not once for all, because their
    // expressions may use id. The tile's own vars come after them in a further scope, so they can
    // build on the shared ones.
    Scope shared(&root);
    if (tileset.contains("vars")) ValueReader::applyVars(tileset["vars"], shared);
    Scope vars(&shared);
    if (tile.contains("vars")) ValueReader::applyVars(tile["vars"], vars);
    Canvas canvas(kTile, kTile);
    try {
      OpRenderer(file).renderList(tile["ops"], canvas, Affine{}, vars);
    } catch (const RecipeError& e) {
      throw RecipeError(file.label() + ": tileset " + header.name + " tile " +
                        tile["name"].get<std::string>() + ": " + e.what());
    }
    tiles[i] = std::move(canvas);
  });
  for (size_t i = 0; i < count; ++i) {
    out.tileNames.push_back((*header.tiles)[i]["name"].get<std::string>());
    // Fills the grid row by row: with 8 columns, tile 10 lands in column 2 of row 1, at pixel
    // (128, 64).
    atlas.drawAt(tiles[i], static_cast<int>(i % header.columns) * kTile,
                 static_cast<int>(i / header.columns) * kTile);
  }
  out.image = {atlas.width(), atlas.height(), atlas.toRgba8()};
  return out;
}

// Depends only on the recipe and the given image size, so the document is the same whether the
// image was drawn or replaced by hand.
Json TilesetGenerator::makeTsj(const Json& tileset, int imageWidth, int imageHeight) {
  TilesetHeader header = readHeader(tileset);
  Json tiles = Json::array();
  for (size_t i = 0; i < header.tiles->size(); ++i) {
    const Json& tile = (*header.tiles)[i];
    // Tiled lists properties sorted by name; "solid" appears only where a tile blocks.
    std::map<std::string, Json> props;
    props["kind"] = tile["kind"];
    props["name"] = tile["name"];
    if (tile.value("solid", false)) props["solid"] = true;
    if (tile.contains("properties")) {
      // Copied last, so an entry here called "kind", "name" or "solid" replaces the value set
      // above.
      for (const auto& [key, value] : tile["properties"].items()) props[key] = value;
    }
    Json list = Json::array();
    for (const auto& [key, value] : props) list.push_back(property(key, value));
    tiles.push_back(Json{{"id", i}, {"properties", list}});
  }
  return Json{{"columns", header.columns},
              {"image", header.name + ".png"},
              {"imageheight", imageHeight},
              {"imagewidth", imageWidth},
              {"margin", 0},
              {"name", header.name},
              {"spacing", 0},
              {"tilecount", header.tiles->size()},
              {"tiledversion", "1.10.2"},
              {"tileheight", kTile},
              {"tiles", tiles},
              {"tilewidth", kTile},
              {"type", "tileset"},
              {"version", "1.10"}};
}

std::vector<GeneratedTileset> TilesetGenerator::run() const {
  std::vector<GeneratedTileset> out;
  std::set<std::string> seen;
  for (const auto& path : FileUtil::listFiles(options_.recipeDir, ".json")) {
    RecipeFile file = RecipeFile::load(path);
    if (!file.json().contains("tilesets")) continue;
    const Json& list = file.json()["tilesets"];
    if (!list.is_array()) throw RecipeError(file.label() + ": \"tilesets\" must be a list");
    for (const auto& entry : list) {
      TilesetHeader header;
      try {
        header = readHeader(entry);
      } catch (const RecipeError& e) {
        throw RecipeError(file.label() + ": " + e.what());
      }
      // The set spans all recipe files, since two tilesets of one name would write to the same
      // output files. It also serves the cleanup at the end.
      if (!seen.insert(header.name).second) {
        throw RecipeError(file.label() + ": tileset " + header.name + " is defined twice");
      }
      const int rows =
          static_cast<int>((header.tiles->size() + header.columns - 1) / header.columns);
      // The size the recipe calls for, equal to that of the atlas render makes. A replacement must
      // match it exactly: 10 tiles in 8 columns need 512 x 128.
      const int wantW = header.columns * kTile;
      const int wantH = rows * kTile;
      GeneratedTileset ts;
      std::filesystem::path art = options_.artDir / (header.name + ".png");
      std::error_code ec;
      if (!options_.artDir.empty() && std::filesystem::is_regular_file(art, ec)) {
        ts.name = header.name;
        ts.columns = header.columns;
        for (const auto& tile : *header.tiles)
          ts.tileNames.push_back(tile["name"].get<std::string>());
        ts.image = PngFile::load(art);
        ts.overridden = true;
        // A replacement with another grid would silently shift every tile id in the maps.
        if (ts.image.width != wantW || ts.image.height != wantH) {
          throw RecipeError(art.string() + " is " + std::to_string(ts.image.width) + "x" +
                            std::to_string(ts.image.height) + " but tileset " + header.name +
                            " needs " + std::to_string(wantW) + "x" + std::to_string(wantH));
        }
        // Copies the bytes of the file as they are instead of encoding the decoded pixels again.
        // This comes after the size check, so a mismatched image never reaches the output folder.
        FileUtil::writeBytes(options_.outDir / (header.name + ".png"), FileUtil::readText(art));
      } else {
        ts = render(file, entry);
        PngFile::save(options_.outDir / (header.name + ".png"), ts.image);
      }
      std::string tsj = makeTsj(entry, wantW, wantH).dump(1) + "\n";
      FileUtil::writeIfChanged(options_.outDir / (header.name + ".tsj"), tsj);
      if (!options_.tsjCopyDir.empty()) {
        FileUtil::writeIfChanged(options_.tsjCopyDir / (header.name + ".tsj"), tsj);
        // The image beside it too, where Tiled looks for it, so the maps open with real tiles.
        FileUtil::writeIfChanged(options_.tsjCopyDir / (header.name + ".png"),
                                 FileUtil::readText(options_.outDir / (header.name + ".png")));
      }
      out.push_back(std::move(ts));
    }
  }
  // Drop generated files of tilesets that no recipe makes any more (never in the source copy,
  // where a map author may keep files of their own).
  for (const char* ext : {".png", ".tsj"}) {
    for (const auto& path : FileUtil::listFiles(options_.outDir, ext)) {
      // The name without its extension is compared, so one set serves both file types. An error
      // thrown earlier skips this step, and nothing is deleted on the strength of an incomplete
      // set.
      if (!seen.contains(path.stem().string())) std::filesystem::remove(path);
    }
  }
  return out;
}

}  // namespace hb::tools
