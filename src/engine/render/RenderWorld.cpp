#include "engine/render/RenderWorld.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TileMapRenderer.hpp"
#include "engine/ui/UiWorld.hpp"

namespace hb {
namespace {

template <class T>
void Erase(std::vector<T*>& v, T* p) {
  v.erase(std::remove(v.begin(), v.end(), p), v.end());
}

/// What the main camera sees: its centre, pixels per world unit and half extents in world
/// units, and how a world point lands on the screen (y down).
struct WorldView {
  WorldView(const FollowCamera& cam, Vec2 screen)
      : screen(screen), centre(cam.ViewCentre()), ppu(screen.y / (2.0f * cam.orthographicSize)) {
    halfW = screen.x * 0.5f / ppu;
    halfH = screen.y * 0.5f / ppu;
  }
  Vec2 ToScreen(Vec2 w) const {
    return {(w.x - centre.x) * ppu + screen.x * 0.5f, screen.y * 0.5f - (w.y - centre.y) * ppu};
  }
  /// Whether a world box lies wholly outside the view.
  bool Misses(float minX, float maxX, float minY, float maxY) const {
    return maxX < centre.x - halfW || minX > centre.x + halfW || maxY < centre.y - halfH ||
           minY > centre.y + halfH;
  }
  Vec2 screen, centre;
  float ppu, halfW = 0, halfH = 0;
};

/// A sprite's four corners about its pivot, flipped and placed by its object, skipped when
/// wholly out of view.
void DrawSprite(RenderBackend& backend, const WorldView& view, const SpriteRenderer& r) {
  const Sprite& sp = *r.sprite;
  Vec2 size = sp.WorldSize();
  float x0 = -sp.pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -sp.pivot.y * size.y, y1 = y0 + size.y;
  // A flip mirrors the image about its pivot: the image's left edge lands on the right.
  if (r.flipX) x0 = -x0, x1 = -x1;
  if (r.flipY) y0 = -y0, y1 = -y1;
  Affine2 m = r.transform().WorldMatrix();
  Vec2 w[4] = {m.Apply({x0, y1}), m.Apply({x1, y1}), m.Apply({x1, y0}), m.Apply({x0, y0})};
  float minX = w[0].x, maxX = w[0].x, minY = w[0].y, maxY = w[0].y;
  for (const Vec2& p : w) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (view.Misses(minX, maxX, minY, maxY)) return;
  Vec2 s[4] = {view.ToScreen(w[0]), view.ToScreen(w[1]), view.ToScreen(w[2]), view.ToScreen(w[3])};
  backend.DrawSprite(sp, s, r.color, r.material == SpriteMaterial::FlashWhite);
}

/// The cells of a tile layer that the view covers, inclusive; empty (x0 > x1) when none.
struct CellRange {
  int x0, x1, y0, y1;
};

CellRange CellsInView(const TileMapRenderer& t, Vec2 origin, const WorldView& view) {
  // Clamped as floats first so a far-away camera cannot overflow an int.
  auto cell = [](float v, int hi) {
    return static_cast<int>(std::clamp(std::floor(v), -1.0f, static_cast<float>(hi)));
  };
  const Vec2 c = view.centre;
  return {std::max(0, cell((c.x - view.halfW - origin.x) / t.tileSize, t.width)),
          std::min(t.width - 1, cell((c.x + view.halfW - origin.x) / t.tileSize, t.width)),
          std::max(0, cell((origin.y - (c.y + view.halfH)) / t.tileSize, t.height)),
          std::min(t.height - 1, cell((origin.y - (c.y - view.halfH)) / t.tileSize, t.height))};
}

/// The cells of a layer that hold a tile: the first and last such column and row, inclusive;
/// false for a layer with none. It looks inwards from each edge, so it reads a few rows and
/// columns of a map, not the whole grid.
bool UsedCells(const TileMapRenderer& t, CellRange& out) {
  auto cell = [&t](int x, int y) { return t.gids[static_cast<size_t>(y * t.width + x)] != 0; };
  auto row = [&](int y) {
    for (int x = 0; x < t.width; ++x)
      if (cell(x, y)) return true;
    return false;
  };
  int y0 = 0, y1 = t.height - 1;
  while (y0 <= y1 && !row(y0)) ++y0;
  if (y0 > y1) return false;
  while (!row(y1)) --y1;
  auto column = [&](int x) {
    for (int y = y0; y <= y1; ++y)
      if (cell(x, y)) return true;
    return false;
  };
  int x0 = 0, x1 = t.width - 1;
  while (!column(x0)) ++x0;
  while (!column(x1)) --x1;
  out = {x0, x1, y0, y1};
  return true;
}

/// One cell's tile: its region of the tileset image on the cell's square, flipped as the map
/// says.
void DrawTile(RenderBackend& backend, const WorldView& view, const TileMapRenderer& t, Vec2 origin,
              int x, int y) {
  uint32_t gid = t.gids[static_cast<size_t>(y * t.width + x)];
  int local = 0;
  const Tileset* ts = t.TilesetFor(gid, local);
  if (!ts) return;
  int col = local % ts->columns, row = local / ts->columns;
  int sx = ts->margin + col * (ts->tileWidth + ts->spacing);
  int sy = ts->margin + row * (ts->tileHeight + ts->spacing);
  float wx = origin.x + x * t.tileSize, wy = origin.y - y * t.tileSize;
  Vec2 c[4] = {view.ToScreen({wx, wy}), view.ToScreen({wx + t.tileSize, wy}),
               view.ToScreen({wx + t.tileSize, wy - t.tileSize}),
               view.ToScreen({wx, wy - t.tileSize})};
  // Tiled's flip flags: horizontal, vertical, anti-diagonal. Tiled flips the diagonal first;
  // swapping corners applies in reverse order, so that swap comes last.
  if (gid & 0x80000000u) std::swap(c[0], c[1]), std::swap(c[3], c[2]);
  if (gid & 0x40000000u) std::swap(c[0], c[3]), std::swap(c[1], c[2]);
  if (gid & 0x20000000u) std::swap(c[1], c[3]);
  backend.DrawImageRegion(ts->image, sx, sy, ts->tileWidth, ts->tileHeight, c, t.color);
}

/// The cells of a tile layer in view, row by row.
void DrawTiles(RenderBackend& backend, const WorldView& view, const TileMapRenderer& t) {
  // A layer whose data does not fill its grid, or without a tile size, draws nothing.
  if (!(t.tileSize > 0) || t.width <= 0 || t.height <= 0 ||
      t.gids.size() != static_cast<size_t>(t.width) * static_cast<size_t>(t.height))
    return;
  Vec2 origin = t.topLeft + t.transform().Position().xy();
  const CellRange cells = CellsInView(t, origin, view);
  for (int y = cells.y0; y <= cells.y1; ++y)
    for (int x = cells.x0; x <= cells.x1; ++x) DrawTile(backend, view, t, origin, x, y);
}

}  // namespace

RenderWorld::RenderWorld(Scene& scene) : scene_(scene) {}
RenderWorld::~RenderWorld() = default;

void RenderWorld::Add(SpriteRenderer& r) {
  sprites_.Add(r);
}
void RenderWorld::Remove(SpriteRenderer& r) {
  sprites_.Remove(r);
}
void RenderWorld::Add(TileMapRenderer& r) {
  tiles_.push_back(&r);
}
void RenderWorld::Remove(TileMapRenderer& r) {
  Erase(tiles_, &r);
}
void RenderWorld::Add(Animator& a) {
  animators_.Add(a);
}
void RenderWorld::Remove(Animator& a) {
  animators_.Remove(a);
}
void RenderWorld::Add(FollowCamera& c) {
  cameras_.push_back(&c);
}
void RenderWorld::Remove(FollowCamera& c) {
  Erase(cameras_, &c);
}

void RenderWorld::Animate() {
  const Clock& clock = scene_.engine().clock();
  // Events may add or remove animators: those added wait for the next frame (they join at the
  // end), those removed leave a hole that is skipped.
  const std::vector<Animator*>& list = animators_.Items();
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_.Raw()[i];
    if (a && a->IsActiveAndEnabled()) a->Tick(clock.DeltaTime(), clock.UnscaledDeltaTime());
  }
}

bool RenderWorld::MapBounds(Bounds2& out) const {
  bool any = false;
  for (const TileMapRenderer* t : tiles_) {
    if (!t->IsActiveAndEnabled() || t->width <= 0 || t->height <= 0 || !(t->tileSize > 0) ||
        t->gids.size() != static_cast<size_t>(t->width) * static_cast<size_t>(t->height))
      continue;
    CellRange used{};
    if (!UsedCells(*t, used)) continue;
    const Vec2 topLeft = t->topLeft + t->transform().Position().xy();
    const float size = t->tileSize;
    Bounds2 b{{topLeft.x + static_cast<float>(used.x0) * size,
               topLeft.y - static_cast<float>(used.y1 + 1) * size},
              {topLeft.x + static_cast<float>(used.x1 + 1) * size,
               topLeft.y - static_cast<float>(used.y0) * size}};
    out = any ? out.Union(b) : b;
    any = true;
  }
  return any;
}

void RenderWorld::UpdateCameras() {
  const Clock& clock = scene_.engine().clock();
  Bounds2 map;
  const bool hasMap = MapBounds(map);
  // The screen the frame is drawn on; headless runs draw at 1920 x 1080 like their input.
  const Vec2 screen = scene_.engine().input().ScreenSize();
  for (FollowCamera* c : cameras_)
    if (c->IsActiveAndEnabled())
      c->Track(clock.DeltaTime(), clock.Time(), screen, hasMap ? &map : nullptr);
}

FollowCamera* RenderWorld::MainCamera() const {
  for (FollowCamera* c : cameras_)
    if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

void RenderWorld::Render(RenderBackend& backend) {
  FollowCamera* cam = MainCamera();
  Vec2 view = backend.ViewSize();
  backend.Begin(cam ? cam->backgroundColor : Color{0, 0, 0, 1});
  if (!cam || view.x <= 0 || view.y <= 0 || !(cam->orthographicSize > 0)) {
    scene_.ui().Render(backend);  // a menu needs no camera
    backend.End();
    return;
  }
  const WorldView through(*cam, view);
  SortDrawList();
  for (const DrawItem& it : drawList_) {
    if (it.sprite)
      DrawSprite(backend, through, *it.sprite);
    else
      DrawTiles(backend, through, *it.tiles);
  }
  // The interface goes over the world.
  scene_.ui().Render(backend);
  backend.End();
}

void RenderWorld::SortDrawList() {
  // Kept between frames, so a frame allocates nothing once the list has grown.
  drawList_.clear();
  drawList_.reserve(sprites_.Size() + tiles_.size());
  for (SpriteRenderer* s : sprites_.Items()) {
    if (!s->IsActiveAndEnabled() || !s->sprite || s->color.a <= 0) continue;
    drawList_.push_back(
        {s->SortingLayerIndex(), s->sortingOrder, s->gameObject().CreationOrder(), s, nullptr});
  }
  for (TileMapRenderer* t : tiles_) {
    if (!t->IsActiveAndEnabled()) continue;
    drawList_.push_back(
        {t->SortingLayerIndex(), t->sortingOrder, t->gameObject().CreationOrder(), nullptr, t});
  }
  std::stable_sort(drawList_.begin(), drawList_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
}

}  // namespace hb
