#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/UiRect.hpp"

namespace hb {

class Scene;
class Canvas;
class Graphic;
class GameObject;
class RenderBackend;
class FollowCamera;
class EventSystem;
class CanvasView;
class UiNavigator;
class RectTransform;

/// A scene's interface: its canvases, their layout, drawing (after the world, from
/// RenderWorld::Render) and hit tests, and the event system that turns touches into pointer
/// events at the start of each frame (Scene::BeginFrame).
class UiWorld {
 public:
  explicit UiWorld(Scene& scene);
  ~UiWorld();
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  void Add(Canvas& c);
  void Remove(Canvas& c);
  /// Enabled root canvases, back to front: world and camera canvases, then overlays, each by
  /// sortingOrder, then creation order.
  std::vector<Canvas*> SortedCanvases() const;
  /// The enabled canvases that are not inside another one, in no particular order.
  std::vector<Canvas*> RootCanvases() const;

  /// The screen size layout uses: what Input says at the start of the frame, the backend's
  /// view size while drawing.
  Vec2 ScreenSize() const { return screen_; }
  void SetScreenSize(Vec2 size) { screen_ = size; }
  /// Lays out every canvas for the current screen size.
  void Layout();
  /// Turns this frame's touches into pointer events (layout first), then the keys and buttons
  /// that walk the interface.
  void ProcessEvents();
  /// Draws every canvas (layout first, for the backend's size). Called between the world's
  /// drawing and the end of the frame.
  void Render(RenderBackend& backend);

  /// What a screen point hits: the topmost graphic that catches pointers, with its canvas.
  /// Lays out first unless told the layout is current.
  struct Hit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    FollowCamera* camera = nullptr;
  };
  Hit Raycast(Vec2 screenPoint, bool layOutFirst = true);
  /// Every graphic under the point, topmost first.
  std::vector<Hit> RaycastAll(Vec2 screenPoint, bool layOutFirst = true);

  EventSystem& events() { return *events_; }
  UiNavigator& navigator() { return *navigator_; }
  /// Where an element is on the screen (pixels, y up) through its outermost canvas; none when
  /// it is on no enabled canvas.
  std::optional<UiRect> ScreenRectOf(const RectTransform& rt) const;
  Scene& scene() const { return scene_; }

  /// One graphic of a canvas in drawing order, with what the branch above it decided.
  struct Entry {
    Graphic* graphic;
    float alpha;
    bool blocksRaycasts;
    std::optional<UiRect> clip;  // screen pixels, y up
  };
  /// The graphics of a canvas in drawing order (parents first, depth first), hidden ones left
  /// out, seen through the canvas's view (for the clip rects).
  std::vector<Entry> Collect(Canvas& canvas, const CanvasView& view) const;
  /// How a canvas reaches the screen right now.
  CanvasView ViewOf(const Canvas& canvas) const;

 private:
  std::vector<Hit> RaycastImpl(Vec2 screenPoint, bool firstOnly);

  Scene& scene_;
  std::vector<Canvas*> canvases_;
  Vec2 screen_{1920, 1080};
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<UiNavigator> navigator_;
};

}  // namespace hb
