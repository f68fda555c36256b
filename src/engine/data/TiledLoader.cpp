/*
 * Turns the JSON of an orthogonal Tiled map into objects of a scene. LoadText opens a build on the
 * scene and hands the parsed JSON to a Loader, whose Run reads tile size, then tilesets, then
 * layers, since later steps divide by the first and look tiles up in the second. Tile layers get a
 * renderer and merged wall boxes, while map objects are built from templates and then adjusted by
 * shape and properties. One LoadContext is shared by all steps and holds the place that errors
 * refer to, so its fields are set and cleared around the work. References between objects are
 * resolved last, and the build stays open until Activate.
 */
#include "engine/data/TiledLoader.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/LoadContext.hpp"
#include "engine/data/ObjectBuilder.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/data/TileDataDecoder.hpp"
#include "engine/data/TsxReader.hpp"
#include "engine/files/FileReader.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/TileMapRenderer.hpp"

namespace hb {
namespace {

using TilesetPtr = std::shared_ptr<const Tileset>;

// What tilesets and layers need to know about the map. The folder of file is the base for relative
// tileset paths, and the tile size in pixels is what one world unit measures on each axis.
struct MapInfo {
  std::filesystem::path file;
  int tileWidth = 64, tileHeight = 64;
  std::vector<TilesetPtr> tilesets;
};

// A missing field, a field of another type and a j that is not an object all give an empty string,
// so callers test for empty instead of catching exceptions.
std::string Str(const Json& j, const char* key) {
  return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

/// A whole number from a field, kept within a range where converting it is always defined.
int64_t Int(const Json& j, const char* key, int64_t fallback = 0) {
  if (!j.contains(key) || !j[key].is_number()) return fallback;
  double v = j[key].get<double>();
  // Written as a negated range test so that NaN also takes the fallback. Fractions are cut toward
  // zero, so 2.9 gives 2.
  if (!(v > -1e12 && v < 1e12)) return fallback;
  return static_cast<int64_t>(v);
}

bool Flag(const Json& j, const char* key, bool fallback) {
  return j.contains(key) && j[key].is_boolean() ? j[key].get<bool>() : fallback;
}

double Num(const Json& j, const char* key, double fallback = 0) {
  // Kept within a range that converts to float without overflowing.
  return j.contains(key) && j[key].is_number() ? std::clamp(j[key].get<double>(), -1e9, 1e9)
                                               : fallback;
}

/// A map's, layer's, tile's or object's custom properties by name; a malformed list fails.
std::map<std::string, Json> Properties(const Json& j, LoadContext& ctx) {
  // The map sorts by name, so callers handle properties in name order, not in the order of the
  // file.
  std::map<std::string, Json> out;
  if (!j.is_object() || !j.contains("properties")) return out;
  const Json& list = j["properties"];
  // The caller's field is put back only on success. When a check below throws, ctx.field keeps
  // pointing at the bad entry, such as properties[2].
  const std::string field = ctx.field;
  ctx.field = "properties";
  if (!list.is_array()) ctx.Expected("a list of {\"name\", \"type\", \"value\"}", list);
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& p = list[i];
    ctx.field = "properties[" + std::to_string(i) + "]";
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
      ctx.Expected("a property {\"name\", \"type\", \"value\"}", p);
    // emplace leaves the first value in place and reports false for a repeated name, which is how
    // duplicates are found.
    if (!out.emplace(p["name"].get<std::string>(), p["value"]).second)
      ctx.Fail("the property \"" + p["name"].get<std::string>() + "\" is given twice");
  }
  ctx.field = field;
  return out;
}

/// Tiled's flip flags sit in a tile id's top bits.
constexpr uint32_t kGidMask = 0x0FFFFFFFu;
/// Objects of one template on one spot (a quarter unit square) placed at most: bodies piled up
/// cost the physics the square of their number, and a thousand is a data mistake.
constexpr int kMaxPile = 100;
/// Sizes and positions of map objects, in pixels, past which they are data mistakes.
constexpr double kMaxPixels = 1e7;

// Appends the decoded bytes to out, or returns false at the first character outside the alphabet.
// Each character adds 6 bits and a byte is taken off the top once 8 are waiting: "AQAA" carries 0,
// 16, 0, 0 and gives the bytes 1, 0, 0.
bool Base64(const std::string& in, std::vector<uint8_t>& out) {
  auto val = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  int buf = 0, bits = 0;
  for (char c : in) {
    // Padding and line breaks carry no bits. Fewer than 8 bits left over at the end are dropped,
    // so padding is not needed to finish.
    if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
    int v = val(c);
    if (v < 0) return false;
    buf = (buf << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>((buf >> bits) & 0xFF));
    }
  }
  return true;
}

TilesetPtr LoadTileset(const Json& ref, const MapInfo& map, LoadContext& ctx) {
  // An embedded tileset is described by ref itself. With a "source", ts is replaced by the content
  // of that file, while ref still supplies firstgid, which belongs to the map and not to the
  // tileset.
  Json ts = ref;
  std::filesystem::path base = map.file.parent_path();
  if (ref.contains("source")) {
    std::filesystem::path src = base / Str(ref, "source");
    std::string text, error;
    if (!FileReader::Read(src, text, error)) ctx.Fail(error + " (a tileset)");
    if (src.extension() == ".tsx") {
      // Tiled's default: the tileset as XML.
      if (!TsxReader::ToJson(text, ts, error))
        ctx.Fail("the tileset " + src.string() + ": " + error);
    } else {
      ts = Json::parse(text, nullptr, false);
      if (ts.is_discarded() || !ts.is_object())
        ctx.Fail("the tileset " + src.string() + " is not valid JSON");
    }
    // An image path inside an external tileset is relative to the tileset's own folder, not to the
    // map's.
    base = src.parent_path();
  }
  auto out = std::make_shared<Tileset>();
  out->name = Str(ts, "name");
  const int64_t firstGid = Int(ref, "firstgid", 1);
  // The upper bound is the largest id left once the flag bits are masked off, so the value also
  // fits an int.
  if (firstGid < 1 || firstGid > kGidMask)
    ctx.Fail("the tileset \"" + out->name + "\" has firstgid " + std::to_string(firstGid) +
             " (expected 1 or more)");
  out->firstGid = static_cast<int>(firstGid);
  // Int lets through values up to 1e12, more than an int holds, so this and the following fields
  // are clamped before the cast. Columns are also kept at 1 or more.
  out->columns = std::max(
      1, static_cast<int>(std::clamp<int64_t>(Int(ts, "columns", 1), -1000000000, 1000000000)));
  out->tileCount =
      static_cast<int>(std::clamp<int64_t>(Int(ts, "tilecount", 0), -1000000000, 1000000000));
  out->tileWidth = static_cast<int>(
      std::clamp<int64_t>(Int(ts, "tilewidth", map.tileWidth), -1000000000, 1000000000));
  out->tileHeight = static_cast<int>(
      std::clamp<int64_t>(Int(ts, "tileheight", map.tileHeight), -1000000000, 1000000000));
  out->margin =
      static_cast<int>(std::clamp<int64_t>(Int(ts, "margin", 0), -1000000000, 1000000000));
  out->spacing =
      static_cast<int>(std::clamp<int64_t>(Int(ts, "spacing", 0), -1000000000, 1000000000));
  std::string image = Str(ts, "image");
  if (image.empty()) ctx.Fail("the tileset \"" + out->name + "\" has no image");
  std::filesystem::path img = base / image;
  // Generated tilesets live in the build's folder; the map names them like any other image.
  std::error_code ec;
  // The error_code overload answers false on a file system error instead of throwing an exception
  // that LoadText does not catch.
  if (!std::filesystem::exists(img, ec)) {
    std::filesystem::path gen =
        Engine::Current().assets().GenDir() / "tilesets" / std::filesystem::path(image).filename();
    // If the generated folder lacks the image too, img keeps the path the tileset named and
    // loading goes on.
    if (std::filesystem::exists(gen, ec)) img = gen;
  }
  out->image = img.string();
  // One entry per local tile id, all not solid to begin with. A negative tile count gives an empty
  // list.
  out->solid.assign(static_cast<size_t>(std::max(0, out->tileCount)), 0);
  if (ts.contains("tiles") && ts["tiles"].is_array()) {
    for (const Json& t : ts["tiles"]) {
      int id = static_cast<int>(std::clamp<int64_t>(Int(t, "id", -1), -1000000000, 1000000000));
      // Ids without an entry in solid are skipped, including the -1 that stands for a missing id.
      if (id < 0 || id >= out->tileCount) continue;
      auto props = Properties(t, ctx);
      if (auto it = props.find("solid"); it != props.end() && it->second.is_boolean())
        out->solid[static_cast<size_t>(id)] = it->second.get<bool>();
    }
  }
  return out;
}

// Holds the state of one map load. The deferred callbacks in Run capture this, so they must run
// while the Loader is alive, which Run ensures by calling RunDeferred itself.
class Loader {
 public:
  Loader(Scene& scene, const std::filesystem::path& file)
      : scene_(scene), ctx_(&Engine::Current().assets()) {
    map_.file = file;
  }

  void Run(const Json& json) {
    ctx_.file = map_.file.string();
    if (!json.is_object()) ctx_.Fail("not a Tiled map");
    if (Flag(json, "infinite", false))
      ctx_.Fail("infinite maps are not supported (turn off \"Infinite\" in the map properties)");
    if (Str(json, "orientation") != "orthogonal")
      ctx_.Fail("only orthogonal maps are supported, this one is \"" + Str(json, "orientation") +
                "\" (isometric, staggered and hexagonal maps and infinite maps are not)");
    map_.tileWidth =
        static_cast<int>(std::clamp<int64_t>(Int(json, "tilewidth", 64), -1000000000, 1000000000));
    map_.tileHeight =
        static_cast<int>(std::clamp<int64_t>(Int(json, "tileheight", 64), -1000000000, 1000000000));
    // Positions, sizes and offsets are divided by these two values later on, so zero must be
    // refused here.
    if (map_.tileWidth <= 0 || map_.tileHeight <= 0) ctx_.Fail("bad tile size");
    // No map property is supported, so the first one found ends the load, with its name in
    // ctx_.field.
    for (auto& [name, value] : Properties(json, ctx_)) {
      ctx_.field = name;
      ctx_.Fail("unknown map property");
    }
    ctx_.field.clear();
    if (json.contains("tilesets") && json["tilesets"].is_array())
      for (const Json& ts : json["tilesets"]) map_.tilesets.push_back(LoadTileset(ts, map_, ctx_));
    if (!json.contains("layers") || !json["layers"].is_array()) ctx_.Fail("the map has no layers");
    // Counts tile layers only and is passed by reference through nested groups, so a tile layer
    // later in the file gets a higher sorting order.
    int order = 0;
    Layers(json["layers"], order, true);
    // piles_ also counts the objects that were left out: a count of 130 means 100 were placed and
    // 30 skipped. Spots are stored in quarter units, hence the division by 4.
    for (const auto& [spot, count] : piles_) {
      if (count <= kMaxPile) continue;
      const auto& [cls, x, y] = spot;
      Log::Error(map_.file.string(), ": ", count, " objects of the template \"", cls,
                 "\" on one spot (", x / 4.0, ", ", y / 4.0, "): the ", count - kMaxPile,
                 " past the first ", kMaxPile, " were left out (spread them out)");
    }
    // References to other map objects resolve once all of them exist.
    ctx_.resolveMapObject = [this](int64_t id) -> GameObject* {
      // An id that was never placed, or whose object is gone, resolves to null.
      auto it = byId_.find(id);
      return it == byId_.end() ? nullptr : it->second.Get();
    };
    // An error while resolving costs only the object it belongs to. The check avoids discarding a
    // root twice when several of its references fail.
    ctx_.RunDeferred([this](const DataError& e, GameObject* root) {
      Log::Error(e.what());
      if (root && !root->IsBeingDestroyed()) scene_.Discard(root);
    });
  }

 private:
  // Walks groups recursively. A layer is visible only if all groups around it are, and layers of
  // other types are passed over.
  void Layers(const Json& layers, int& order, bool visible) {
    for (const Json& layer : layers) {
      std::string type = Str(layer, "type");
      bool vis = visible && Flag(layer, "visible", true);
      ctx_.object = "layer " + Str(layer, "name");
      if (type == "tilelayer")
        TileLayer(layer, order++, vis);
      else if (type == "objectgroup")
        ObjectLayer(layer, vis);
      else if (type == "group" && layer.contains("layers"))
        Layers(layer["layers"], order, vis);
      ctx_.object.clear();
    }
  }

  void TileLayer(const Json& layer, int order, bool visible) {
    int w = static_cast<int>(std::clamp<int64_t>(Int(layer, "width", 0), -1000000000, 1000000000)),
        h = static_cast<int>(std::clamp<int64_t>(Int(layer, "height", 0), -1000000000, 1000000000));
    // The product is taken in 64 bits because two large int sides would overflow. The cap is
    // 4,000,000 cells, so 2000 by 2000 still passes.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 4'000'000) ctx_.Fail("bad layer size");
    std::vector<uint32_t> gids;
    // The conditional yields a temporary whose life this reference extends. A missing field
    // becomes a JSON null and ends in the last branch below.
    const Json& data = layer.contains("data") ? layer["data"] : Json();
    if (data.is_array()) {
      for (const Json& g : data) {
        if (!g.is_number_integer() || (!g.is_number_unsigned() && g.get<int64_t>() < 0) ||
            g.get<uint64_t>() > 0xFFFFFFFFu)
          ctx_.Fail("cell " + std::to_string(gids.size()) +
                    " of the tile data: expected a tile id from 0 to 4294967295, found " +
                    LoadContext::Describe(g));
        gids.push_back(static_cast<uint32_t>(g.get<uint64_t>()));
      }
    } else if (data.is_string()) {
      std::vector<uint8_t> bytes;
      if (!Base64(data.get<std::string>(), bytes)) ctx_.Fail("bad base64 tile data");
      if (std::string how = Str(layer, "compression"); !how.empty()) {
        std::string error;
        // The size passed on is four bytes for each cell. Without a "compression" text the decoded
        // bytes are used as they are.
        if (!TileDataDecoder::Decompress(how, bytes, static_cast<size_t>(w) * h * 4, error))
          ctx_.Fail(error);
      }
      // Cells are little-endian 32-bit ids: the bytes 1, 1, 0, 0 give 257. The top byte is widened
      // to unsigned before the shift, because it can carry flip flags up to bit 31.
      for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        gids.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 |
                       static_cast<uint32_t>(bytes[i + 3]) << 24);
    } else {
      ctx_.Fail("the layer has no tile data (chunks of infinite maps are not supported)");
    }
    // Cells are addressed as row times width plus column, so a list of any other length would not
    // match the layer's size.
    if (gids.size() != static_cast<size_t>(w) * h)
      ctx_.Fail("the tile data has " + std::to_string(gids.size()) + " cells, expected " +
                std::to_string(w * h));
    // Tiles and the property list are checked before the object is created, so a failure here
    // leaves no half-made layer object.
    CheckTiles(gids, w);
    auto props = Properties(layer, ctx_);
    GameObject* o = scene_.CreateObject(Str(layer, "name"));
    o->SetActive(visible);
    auto* tm = o->AddComponent<TileMapRenderer>();
    tm->tilesets = map_.tilesets;
    tm->width = w;
    tm->height = h;
    tm->gids = std::move(gids);
    tm->tileSize = 1.0f;
    // Offsets go from pixels to units, and y changes sign because Tiled counts downward: an
    // offsety of 32 with 64 pixel tiles gives -0.5.
    tm->topLeft = {static_cast<float>(Num(layer, "offsetx") / map_.tileWidth),
                   static_cast<float>(-Num(layer, "offsety") / map_.tileHeight)};
    // Defaults for a layer without sorting properties. The loop below may replace both.
    tm->sortingLayer = Engine::Current().sortingLayers().Backmost();
    tm->sortingOrder = order;
    int physicsLayer = 0;
    std::string tag;
    // The type and range tests come before the branches that read the value, so a get never meets
    // a wrong type. ctx_.field stays on the property's name for any failure.
    for (auto& [name, value] : props) {
      ctx_.field = name;
      if ((name == "sortingLayer" || name == "tag") && !value.is_string())
        ctx_.Expected("a text", value);
      if ((name == "sortingOrder" || name == "physicsLayer") && !value.is_number_integer())
        ctx_.Expected("a whole number", value);
      if (name == "physicsLayer" && (value.get<int64_t>() < 0 || value.get<int64_t>() > 31))
        ctx_.Expected("a physics layer from 0 to 31", value);
      if (name == "sortingOrder" && (value.get<int64_t>() < -32768 || value.get<int64_t>() > 32767))
        ctx_.Expected("a sorting order from -32768 to 32767", value);
      if (name == "sortingLayer") {
        ctx_.component = "TileMapRenderer";
        tm->sortingLayer = value.get<std::string>();
        SortingLayers::CheckField(tm->sortingLayer, ctx_);
        ctx_.component.clear();
      } else if (name == "sortingOrder") {
        tm->sortingOrder = value.get<int>();
      } else if (name == "physicsLayer") {
        physicsLayer = value.get<int>();
      } else if (name == "tag") {
        tag = value.get<std::string>();
      } else {
        ctx_.Fail("unknown layer property (known: sortingLayer, sortingOrder, physicsLayer, tag)");
      }
    }
    ctx_.field.clear();
    // Runs after the property loop because the walls take the physics layer and tag collected
    // there.
    Walls(*o, *tm, physicsLayer, tag);
  }

  /// Every tile id of a layer must fall in one of the map's tilesets.
  void CheckTiles(const std::vector<uint32_t>& gids, int width) {
    for (size_t i = 0; i < gids.size(); ++i) {
      // The flag bits are removed for the lookup only, so the renderer still receives the full
      // value. An id of 0 is an empty cell.
      const uint32_t gid = gids[i] & kGidMask;
      if (gid == 0) continue;
      bool found = false;
      for (const TilesetPtr& ts : map_.tilesets)
        if (gid >= static_cast<uint32_t>(ts->firstGid) &&
            gid < static_cast<uint64_t>(ts->firstGid) +
                      static_cast<uint64_t>(std::max(0, ts->tileCount)))
          found = true;
      if (found) continue;
      std::string held;
      for (const TilesetPtr& ts : map_.tilesets)
        held += (held.empty() ? "" : ", ") + std::to_string(ts->firstGid) + "-" +
                std::to_string(ts->firstGid + std::max(0, ts->tileCount) - 1);
      ctx_.Fail("the tile " + std::to_string(gid) + " at column " + std::to_string(i % width) +
                ", row " + std::to_string(i / width) + " is in no tileset (" +
                (held.empty() ? std::string("the map has no tilesets") : "tilesets hold " + held) +
                ")");
    }
  }

  /// Solid cells become as few static boxes as possible: runs along rows, stacked when equal.
  void Walls(GameObject& layerObject, const TileMapRenderer& tm, int physicsLayer,
             const std::string& tag) {
    // A rectangle of cells. x0 and y0 are inside it, x1 and y1 are one past its end.
    struct Run {
      int x0, x1, y0, y1;
    };
    // open holds the rectangles that reach down to the row just read and may still grow. done
    // holds those that cannot grow any more.
    std::vector<Run> done, open;
    for (int y = 0; y < tm.height; ++y) {
      std::vector<Run> row;
      for (int x = 0; x < tm.width;) {
        if (!tm.IsSolidCell(x, y)) {
          ++x;
          continue;
        }
        int s = x;
        while (x < tm.width && tm.IsSolidCell(x, y)) ++x;
        // Solid cells in columns 2, 3 and 4 of row 1 become the run 2, 5, 1, 2.
        row.push_back({s, x, y, y + 1});
      }
      std::vector<Run> next;
      for (Run& r : row) {
        bool merged = false;
        for (Run& o : open) {
          // Only a run with exactly the same columns extends a rectangle from the row above. A
          // wider or narrower run starts a new one.
          if (o.x0 == r.x0 && o.x1 == r.x1 && o.y1 == y) {
            o.y1 = y + 1;
            next.push_back(o);
            // Marks the rectangle as carried over, after its copy went into next. Real runs start
            // at column 0 or later, so -1 cannot be mistaken for one, and the loop below does not
            // close it.
            o.x0 = o.x1 = -1;
            merged = true;
            break;
          }
        }
        if (!merged) next.push_back(r);
      }
      for (Run& o : open)
        if (o.x0 >= 0) done.push_back(o);
      open = std::move(next);
    }
    // Rectangles that reach the bottom row have no later row to close them.
    for (Run& o : open) done.push_back(o);
    if (done.empty()) return;
    GameObject* walls = scene_.CreateObject("Walls", &layerObject);
    walls->SetLayer(physicsLayer);
    if (!tag.empty()) walls->SetTag(tag);
    for (const Run& r : done) {
      auto* box = walls->AddComponent<BoxCollider2D>();
      box->size = {static_cast<float>(r.x1 - r.x0), static_cast<float>(r.y1 - r.y0)};
      // A box is placed by its centre, with y pointing up. Columns 2 to 5 and rows 1 to 3 with
      // topLeft at 0, 0 give the size 3 by 2 and the offset 3.5, -2.
      box->offset = {tm.topLeft.x + (r.x0 + r.x1) * 0.5f, tm.topLeft.y - (r.y0 + r.y1) * 0.5f};
    }
  }

  // Places the objects one by one, each with its own error handling. Only DataError is caught
  // here: a JSON library exception passes on and ends the whole load.
  void ObjectLayer(const Json& layer, bool visible) {
    if (!layer.contains("objects") || !layer["objects"].is_array()) return;
    std::string layerName = Str(layer, "name");
    const Json& objects = layer["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
      const Json& obj = objects[i];
      std::string label =
          Str(obj, "name").empty() ? "#" + std::to_string(Int(obj, "id")) : Str(obj, "name");
      // The context is set up afresh for each object, because a failure inside MapObject can leave
      // it pointing at a template file or a property of the object before.
      ctx_.file = map_.file.string();
      ctx_.object =
          obj.is_object() ? layerName + "/" + label : layerName + "/[" + std::to_string(i) + "]";
      ctx_.root = nullptr;
      ctx_.component.clear();
      ctx_.field.clear();
      try {
        if (!obj.is_object()) ctx_.Expected("an object", obj);
        MapObject(obj, visible);
      } catch (const DataError& e) {
        // A bad object is left out; the rest of the map loads.
        Log::Error(e.what());
        // The root is null when the failure came before anything was created.
        if (ctx_.root) scene_.Discard(ctx_.root);
      }
    }
  }

  // Checks the object first, then creates it, places it, fits its collider and applies its
  // properties. Later steps win over earlier ones.
  void MapObject(const Json& obj, bool visible) {
    std::string cls = Str(obj, "class");
    if (cls.empty()) cls = Str(obj, "type");
    int64_t id = Int(obj, "id");
    // An id of 0 counts as none: it is not checked for duplicates and other objects cannot refer
    // to it.
    if (id) {
      // Ids stay registered after their object was discarded, so the handle may be empty and the
      // message then has no path to give.
      if (auto it = byId_.find(id); it != byId_.end()) {
        ctx_.field = "id";
        ctx_.Fail("the id " + std::to_string(id) + " is used twice (first by \"" +
                  (it->second.Get() ? it->second.Get()->Path() : std::string("a left-out object")) +
                  "\")");
      }
    }
    // Tested on the raw values, since Num below would quietly turn a wrong type into 0 and clamp a
    // huge number.
    for (const char* key : {"x", "y", "width", "height", "rotation"}) {
      if (!obj.contains(key)) continue;
      const Json& v = obj[key];
      const bool size = key[0] == 'w' || key[0] == 'h';
      ctx_.field = key;
      if (!v.is_number() || std::fabs(v.get<double>()) > kMaxPixels ||
          (size && v.get<double>() < 0))
        ctx_.Expected(
            size ? "a size from 0 to 10000000 pixels" : "a number from -10000000 to 10000000", v);
    }
    ctx_.field.clear();
    const auto props = Properties(obj, ctx_);
    double px = Num(obj, "x"), py = Num(obj, "y"), pw = Num(obj, "width"), ph = Num(obj, "height");
    double rot = Num(obj, "rotation");
    bool point = Flag(obj, "point", false), ellipse = Flag(obj, "ellipse", false);
    bool tile = obj.contains("gid");
    bool polygon = obj.contains("polygon") && obj["polygon"].is_array();
    // Tiled rotates a rectangle about its top left corner (a tile object about its bottom left).
    double r = rot * mathf::kDeg2Rad;
    // The centre is half the size away from the anchor, turned by the rotation. A 128 by 64
    // rectangle at 64, 64 rotated by 90 has its centre at 32, 128, which is 0.5, -2 in units with
    // 64 pixel tiles.
    double hx = pw * 0.5, hy = tile ? -ph * 0.5 : ph * 0.5;
    // A point or polygon is placed at its x and y directly, and polygon points are relative to
    // that.
    if (point || polygon) hx = hy = 0;
    double cx = px + hx * std::cos(r) - hy * std::sin(r);
    double cy = py + hx * std::sin(r) + hy * std::cos(r);
    Vec3 pos{static_cast<float>(cx / map_.tileWidth), static_cast<float>(-cy / map_.tileHeight), 0};

    if (!cls.empty()) {
      // floor keeps the spots equally wide on both sides of zero: 0.1 falls in spot 0 and -0.1 in
      // spot -1, where a plain cast would put both in 0.
      const auto spot = std::make_tuple(cls, static_cast<int64_t>(std::floor(pos.x * 4)),
                                        static_cast<int64_t>(std::floor(pos.y * 4)));
      // Returning here comes before the id is registered, so references to a skipped object
      // resolve to null.
      if (++piles_[spot] > kMaxPile) return;  // reported once the map is read
    }
    GameObject* root = nullptr;
    std::string name = Str(obj, "name");
    if (!cls.empty()) {
      const Json* tpl = Engine::Current().templates().Find(cls);
      if (!tpl) ctx_.Fail("unknown template \"" + cls + "\" in the object's class");
      // While the template is built, the context names the template's file instead of the map. The
      // map's values return afterwards, as shape and properties come from the map again.
      std::string mapFile = ctx_.file, mapObject = ctx_.object;
      ctx_.file = Engine::Current().templates().PathOf(cls).string();
      ctx_.object.clear();
      root = ObjectBuilder::Build(scene_, *tpl, ctx_, nullptr);
      ctx_.file = mapFile;
      ctx_.object = mapObject;
      if (!name.empty()) root->SetName(name);
    } else {
      root = scene_.CreateObject(name.empty() ? "Object" : name);
      // Recorded so that a failure further down lets ObjectLayer discard this object.
      ctx_.root = root;
    }
    root->transform().SetPosition(pos);
    // Tiled turns clockwise with y down, so the angle is negated along with the y axis.
    root->transform().SetRotation(static_cast<float>(-rot));
    // This only switches off. An "active" property is applied later and can switch the object on
    // again.
    if (!visible || !Flag(obj, "visible", true)) root->SetActive(false);
    if (id) byId_[id] = root;

    // The object's shape sizes the root collider of the same kind.
    float w = static_cast<float>(pw / map_.tileWidth), h = static_cast<float>(ph / map_.tileHeight);
    // A shape without a matching collider on the root is ignored, so the template decides which
    // collider exists and the map only its dimensions.
    if (polygon) {
      if (auto* poly = root->GetComponent<PolygonCollider2D>()) {
        poly->points.clear();
        for (const Json& p : obj["polygon"])
          poly->points.push_back({static_cast<float>(Num(p, "x") / map_.tileWidth),
                                  static_cast<float>(-Num(p, "y") / map_.tileHeight)});
      }
    } else if (ellipse && w > 0) {
      // The radius comes from the width alone.
      if (auto* circle = root->GetComponent<CircleCollider2D>()) circle->radius = w * 0.5f;
    } else if (!point && !tile && w > 0 && h > 0) {
      if (auto* box = root->GetComponent<BoxCollider2D>()) box->size = {w, h};
    }

    // Applied last, so a property that sets a collider's size wins over the drawn shape.
    for (auto& [prop, value] : props) Override(*root, prop, value);
  }

  // Applies one custom property to the placed object. The three plain names act on the root, and
  // other names must have the form Component.field, with an optional child path in front.
  void Override(GameObject& root, const std::string& prop, const Json& value) {
    ctx_.component.clear();
    ctx_.field = prop;
    if (prop == "tag") {
      if (!value.is_string()) ctx_.Expected("a text", value);
      root.SetTag(value.get<std::string>());
      return;
    }
    if (prop == "layer") {
      if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 31)
        ctx_.Expected("a layer 0-31", value);
      root.SetLayer(value.get<int>());
      return;
    }
    if (prop == "active") {
      if (!value.is_boolean()) ctx_.Expected("true or false", value);
      root.SetActive(value.get<bool>());
      return;
    }
    size_t dot = prop.find('.');
    // The first dot splits the name, and there must be text on both sides of it.
    if (dot == std::string::npos || dot == 0 || dot + 1 == prop.size())
      ctx_.Fail("unknown property (expected Component.field, tag, layer or active)");
    std::string head = prop.substr(0, dot), field = prop.substr(dot + 1);
    GameObject* target = &root;
    // The last slash separates the child path from the component: "Body/SpriteRenderer.color"
    // finds the child Body, then its SpriteRenderer, then sets color.
    if (size_t slash = head.rfind('/'); slash != std::string::npos) {
      Transform* t = root.transform().Find(head.substr(0, slash));
      if (!t) ctx_.Fail("the template has no child \"" + head.substr(0, slash) + "\"");
      target = &t->gameObject();
      head = head.substr(slash + 1);
    }
    Component* c = ObjectBuilder::ComponentFor(*target, head, ctx_, false);
    ObjectBuilder::SetFieldOrElement(*c, field, value, ctx_);
    ctx_.component.clear();
    ctx_.field.clear();
  }

  Scene& scene_;
  LoadContext ctx_;
  MapInfo map_;
  // Handles instead of pointers, because an object can be discarded while its id is still listed.
  std::unordered_map<int64_t, Handle<GameObject>> byId_;
  // Objects tried per template name and spot, the spot being x and y in quarter units rounded
  // down.
  std::map<std::tuple<std::string, int64_t, int64_t>, int> piles_;
};

}  // namespace

bool TiledLoader::Load(Scene& scene, const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!FileReader::Read(file, text, error)) return false;
  return LoadText(scene, text, file, error);
}

bool TiledLoader::LoadText(Scene& scene, const std::string& text, const std::filesystem::path& file,
                           std::string& error) {
  // With exceptions turned off, a syntax error gives a discarded value, tested before the scene is
  // touched.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = file.string() + ": not valid JSON";
    return false;
  }
  // Not closed in this function on either outcome. After a success the caller closes it through
  // Activate.
  scene.BeginBuild();
  try {
    Loader loader(scene, file);
    loader.Run(json);
  } catch (const DataError& e) {
    error = e.what();
    return false;  // the half-built scene is dropped by the caller, with no callbacks
  } catch (const nlohmann::json::exception& e) {
    // Reached when the JSON is well formed but has a shape that the field checks did not cover.
    error = file.string() + ": unexpected data (" + e.what() + ")";
    return false;
  }
  return true;
}

void TiledLoader::Activate(Scene& scene) {
  scene.EndBuild();
}

}  // namespace hb
