#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/render/CachedSortingLayer.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A tileset image cut into a grid of tiles, with per-tile properties from the map.
struct Tileset {
  std::string name;
  std::string image;  // full path of the PNG
  int firstGid = 1;
  int columns = 1;
  int tileCount = 0;
  int tileWidth = 64;
  int tileHeight = 64;
  int margin = 0;
  int spacing = 0;
  std::vector<uint8_t> solid;  // per tile id
};

/// One tile layer of a map: a grid of tile ids drawn on a sorting layer.
class TileMapRenderer final : public Component {
 public:
  static void Describe(ComponentInfo<TileMapRenderer>& info);

  std::vector<std::shared_ptr<const Tileset>> tilesets;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> gids;  // row-major from the top row, 0 = empty, flip bits kept
  Vec2 topLeft;                // world position of the top left corner
  float tileSize = 1.0f;       // world units per tile
  /// A name from the game's list of sorting layers; empty: the backmost one (a map's tile
  /// layer that names none gets that one's name).
  std::string sortingLayer;
  int sortingOrder = 0;
  Color color;

  /// The place of sortingLayer in the list, back to front (looked up when the name changes).
  int SortingLayerIndex() { return sortingLayer.empty() ? 0 : layer_.IndexOf(sortingLayer, *this); }

  /// The tileset and local id of a gid (flip bits ignored), or null.
  const Tileset* TilesetFor(uint32_t gid, int& localId) const;
  bool IsSolidCell(int x, int y) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  CachedSortingLayer layer_;
  bool registered_ = false;
};

}  // namespace hb
