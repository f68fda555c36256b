/*
 * Binds a tile layer's fields for data loading, lists the layer in the render world while it is
 * enabled, and resolves grid cells to tiles. IsSolidCell reads a cell's gid and TilesetFor turns
 * it into a tileset and local id.
 */
#include "engine/render/TileMapRenderer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/SortingLayers.hpp"

namespace hb {
namespace {

/// A layer from the list, or none (the backmost).
void CheckLayerOrEmpty(const std::string& name, LoadContext& ctx) {
  if (!name.empty()) SortingLayers::CheckField(name, ctx);
}

}  // namespace

void TileMapRenderer::Describe(ComponentInfo<TileMapRenderer>& info) {
  info.field("width", &TileMapRenderer::width)
      .field("height", &TileMapRenderer::height)
      .field("topLeft", &TileMapRenderer::topLeft)
      .field("tileSize", &TileMapRenderer::tileSize)
      .field("sortingLayer", &TileMapRenderer::sortingLayer, &CheckLayerOrEmpty)
      .field("sortingOrder", &TileMapRenderer::sortingOrder)
      .field("color", &TileMapRenderer::color);
}

const Tileset* TileMapRenderer::TilesetFor(uint32_t gid, int& localId) const {
  gid &= 0x0FFFFFFFu;  // the top bits are Tiled's flip flags
  if (gid == 0) return nullptr;
  const Tileset* best = nullptr;
  // The owner is the tileset with the highest firstGid not above the gid, whatever the order of
  // the list: with firstGids 1 and 101, gid 105 picks the second and gives local id 4.
  for (auto& ts : tilesets)
    if (static_cast<uint32_t>(ts->firstGid) <= gid && (!best || ts->firstGid > best->firstGid))
      best = ts.get();
  if (!best) return nullptr;
  localId = static_cast<int>(gid) - best->firstGid;
  if (localId >= best->tileCount) return nullptr;
  return best;
}

bool TileMapRenderer::IsSolidCell(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  int local = 0;
  const Tileset* ts = TilesetFor(gids[static_cast<size_t>(y * width + x)], local);
  // solid may be shorter than tileCount; a tile past its end counts as not solid.
  return ts && local < static_cast<int>(ts->solid.size()) && ts->solid[static_cast<size_t>(local)];
}

void TileMapRenderer::OnEnable() {
  if (!registered_) scene().render().Add(*this);
  registered_ = true;
}

void TileMapRenderer::OnDisable() {
  if (registered_) scene().render().Remove(*this);
  registered_ = false;
}

}  // namespace hb
