#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/SlotList.hpp"
#include "engine/math/Bounds2.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hb {

class Scene;
class TileMapRenderer;
class FollowCamera;
class RenderBackend;

/// What a scene draws and animates: its sprite and tile renderers, animators and cameras.
/// Components register themselves while enabled.
class RenderWorld {
 public:
  explicit RenderWorld(Scene& scene);
  ~RenderWorld();

  void Add(SpriteRenderer& r);
  void Remove(SpriteRenderer& r);
  void Add(TileMapRenderer& r);
  void Remove(TileMapRenderer& r);
  void Add(Animator& a);
  void Remove(Animator& a);
  void Add(FollowCamera& c);
  void Remove(FollowCamera& c);

  /// Ticks every enabled animator (their events may create and remove objects).
  void Animate();
  /// Moves the cameras after the late updates, their views kept inside the map.
  void UpdateCameras();
  /// The box the enabled tile layers' tiles cover (an empty border of a grid is no map); false
  /// without any tile.
  bool MapBounds(Bounds2& out) const;
  /// The camera that draws: the first enabled one, or null.
  FollowCamera* MainCamera() const;
  /// Draws the frame through the main camera, sorted by layer, order, then creation; then the
  /// scene's interface over it (UiWorld::Render).
  void Render(RenderBackend& backend);
  size_t SpriteCount() const { return sprites_.Size(); }

 private:
  /// One renderer in the frame's drawing order.
  struct DrawItem {
    int layer;
    int order;
    uint64_t seq;
    SpriteRenderer* sprite;
    TileMapRenderer* tiles;
  };
  /// Fills the draw list with what is visible, sorted by layer, order, then creation.
  void SortDrawList();

  Scene& scene_;
  SlotList<SpriteRenderer, &SpriteRenderer::worldSlot_> sprites_;
  std::vector<TileMapRenderer*> tiles_;
  SlotList<Animator, &Animator::worldSlot_> animators_;
  std::vector<FollowCamera*> cameras_;
  std::vector<DrawItem> drawList_;
};

}  // namespace hb
