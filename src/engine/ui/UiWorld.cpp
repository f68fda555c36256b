/*
 * Lays out, draws and hit-tests the registered canvases of a scene, using one shared order. Walk
 * flattens a canvas's object tree into entries in drawing order; Render goes through them forwards
 * and RaycastImpl backwards, so what is drawn last is hit first. Both rely on screen_, which
 * Render replaces with the backend's size, and on a layout made for that size. The navigator runs
 * after the pointer events and draws its frame after the canvases.
 */
#include "engine/ui/UiWorld.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderBackend.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasView.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiNavigator.hpp"

namespace hb {

// Both helpers receive this world while it is still being built. Members initialise in declaration
// order, so scene_, canvases_ and screen_ are ready by then, but navigator_ does not exist yet
// while the EventSystem is constructed.
UiWorld::UiWorld(Scene& scene)
    : scene_(scene),
      events_(std::make_unique<EventSystem>(*this)),
      navigator_(std::make_unique<UiNavigator>(*this)) {}
// Defined here because unique_ptr needs the full EventSystem and UiNavigator types to delete them,
// and the header only declares their names.
UiWorld::~UiWorld() = default;

void UiWorld::Add(Canvas& c) {
  // Adding a canvas twice changes nothing, so it cannot be drawn or hit twice. The pointers are
  // not owned: a canvas must be removed before it dies.
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UiWorld::Remove(Canvas& c) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &c), canvases_.end());
}

std::vector<Canvas*> UiWorld::RootCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_) {
    if (!c->IsActiveAndEnabled()) continue;
    RectTransform* rt = c->rectTransform();
    if (!rt || !rt->RootCanvas()) {
      // Inside another canvas it is an element of that one, drawn with it.
      Log::WarnOnce("ui:nested:" + c->gameObject().Path(), "the canvas \"", c->gameObject().Path(),
                    "\" is inside another canvas; it is drawn as part of that one");
      continue;
    }
    out.push_back(c);
  }
  return out;
}

std::vector<Canvas*> UiWorld::SortedCanvases() const {
  std::vector<Canvas*> out = RootCanvases();
  // Overlay status outranks sortingOrder: a camera canvas with order 50 still comes before an
  // overlay with order 0.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool oa = a->IsOverlay(), ob = b->IsOverlay();
    if (oa != ob) return ob;  // overlays on top of camera and world canvases
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject().CreationOrder() < b->gameObject().CreationOrder();
  });
  return out;
}

void UiWorld::Layout() {
  // Each canvas lays out on its own: no need to sort them (a scene may have hundreds, one a bar).
  for (Canvas* c : RootCanvases()) c->ForceLayout();
}

CanvasView UiWorld::ViewOf(const Canvas& canvas) const {
  return CanvasView(canvas.IsOverlay() ? nullptr : canvas.EventCamera(), screen_);
}

void UiWorld::ProcessEvents() {
  events_->Process();
  navigator_->Process(Engine::Current().clock().UnscaledDeltaTime());
}

namespace {

/// The screen rect (y up) covered by an element's corners.
UiRect ScreenBounds(const RectTransform& rt, const CanvasView& view) {
  std::array<Vec2, 4> c = rt.WorldCorners();
  Vec2 h = view.ScreenSize();
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    Vec2 b = view.ToBackend(c[i]);
    // The backend's y runs down, so it is flipped: on a screen 1080 high, 200 from the top becomes
    // 880.
    Vec2 s{b.x, h.y - b.y};
    // The first corner seeds the bounds; starting from zero would stretch the rect to the screen's
    // origin.
    if (i == 0) x0 = x1 = s.x, y0 = y1 = s.y;
    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
  }
  // Far off screen is as good as the screen's edge (and keeps pixel maths in range).
  auto lim = [&](float v, float hi) {
    // The clamp leaves one pixel outside each edge: with a width of 1920, 5000 becomes 1921 and
    // -300 becomes -1. NaN and infinity become 0.
    return std::isfinite(v) ? std::clamp(v, -1.0f, hi + 1) : 0.0f;
  };
  x0 = lim(x0, h.x), x1 = lim(x1, h.x), y0 = lim(y0, h.y), y1 = lim(y1, h.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that do not overlap give a size of zero, never a negative one: x 0 to 100 against 150 to
// 200 gives x 150, width 0. Render's test for empty clips relies on this.
UiRect Intersect(const UiRect& a, const UiRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// alpha, blocks and clip are passed by value, so what an object changes reaches its own graphics
// and its descendants but not its siblings.
void Walk(GameObject& o, float alpha, bool blocks, std::optional<UiRect> clip,
          const CanvasView& view, std::vector<UiWorld::Entry>& out) {
  if (!o.ActiveInHierarchy() || o.IsBeingDestroyed()) return;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (!g->IsActiveAndEnabled()) continue;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. NaN is caught first because clamp would
    // let it through.
    alpha *= std::isnan(g->alpha) ? 0.0f : std::clamp(g->alpha, 0.0f, 1.0f);
    // A group can only turn blocking off; one further down cannot turn it back on.
    blocks = blocks && g->blocksRaycasts;
  }
  if (RectMask2D* mask = o.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
    if (RectTransform* rt = o.GetComponent<RectTransform>()) {
      // The clip narrows before the graphics are collected, so a mask also cuts its own object's
      // graphics. A rotated mask clips by its upright bounding box.
      UiRect r = ScreenBounds(*rt, view);
      clip = clip ? Intersect(*clip, r) : r;
    }
  }
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->IsActiveAndEnabled()) out.push_back({g, alpha, blocks, clip});
  for (Transform* child : o.transform().Children())
    Walk(child->gameObject(), alpha, blocks, clip, view, out);
}

}  // namespace

std::vector<UiWorld::Entry> UiWorld::Collect(Canvas& canvas, const CanvasView& view) const {
  std::vector<Entry> out;
  Walk(canvas.gameObject(), 1.0f, true, std::nullopt, view, out);
  return out;
}

void UiWorld::Render(RenderBackend& backend) {
  Vec2 view = backend.ViewSize();
  // Written as negated comparisons so that NaN is rejected too; screen_ then keeps its last usable
  // size.
  if (!(view.x > 0) || !(view.y > 0)) return;
  screen_ = view;
  Layout();
  for (Canvas* canvas : SortedCanvases()) {
    CanvasView v = ViewOf(*canvas);
    if (!v.Valid()) continue;
    // The clip the backend holds now, so that it is told only about changes between neighbouring
    // entries.
    std::optional<UiRect> current;
    for (const Entry& e : Collect(*canvas, v)) {
      if (e.clip != current) {
        // The backend wants the top-left corner with y down: in a view 1080 high, a clip at y 100
        // with height 200 starts at 780.
        if (e.clip)
          backend.SetClipRect({e.clip->x, view.y - (e.clip->y + e.clip->height)}, e.clip->Size());
        else
          backend.ClearClipRect();
        current = e.clip;
      }
      if (e.clip && (e.clip->width <= 0 || e.clip->height <= 0)) continue;
      e.graphic->Draw(backend, v, e.alpha);
    }
    // Without this the last clip would carry over to the next canvas or to the navigator's frame.
    if (current) backend.ClearClipRect();
  }
  navigator_->Draw(backend);
}

std::optional<UiRect> UiWorld::ScreenRectOf(const RectTransform& rt) const {
  Canvas* root = nullptr;
  // The walk does not stop at the first canvas, so the last one found, the outermost, wins.
  for (const Transform* t = &rt.transform(); t; t = t->Parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->IsActiveAndEnabled()) root = c;
  if (!root) return std::nullopt;
  CanvasView v = ViewOf(*root);
  if (!v.Valid()) return std::nullopt;
  return ScreenBounds(rt, v);
}

std::vector<UiWorld::Hit> UiWorld::RaycastAll(Vec2 p, bool layOutFirst) {
  if (layOutFirst) Layout();
  return RaycastImpl(p, false);
}

std::vector<UiWorld::Hit> UiWorld::RaycastImpl(Vec2 p, bool firstOnly) {
  std::vector<Hit> out;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out;
  std::vector<Canvas*> list = SortedCanvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Canvas* canvas = *it;
    CanvasView v = ViewOf(*canvas);
    if (!v.Valid()) continue;
    Vec2 world = v.ScreenToWorld(p);
    std::vector<Entry> entries = Collect(*canvas, v);
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
      if (!e->blocksRaycasts || !e->graphic->raycastTarget) continue;
      if (e->clip && !e->clip->Contains(p)) continue;
      Affine2 m = e->graphic->transform().WorldMatrix();
      // A graphic scaled to zero on an axis has no inverse and cannot be hit; the negated test
      // also rejects NaN.
      if (!(std::fabs(m.Det()) > 1e-12f)) continue;
      // Testing in the graphic's own space lets a rotated or scaled graphic be hit by its real
      // shape, not its bounding box.
      if (!e->graphic->HitLocal(m.Inverse().Apply(world))) continue;
      out.push_back({e->graphic, canvas, canvas->IsOverlay() ? nullptr : canvas->EventCamera()});
      if (firstOnly) return out;
    }
  }
  return out;
}

UiWorld::Hit UiWorld::Raycast(Vec2 p, bool layOutFirst) {
  if (layOutFirst) Layout();
  std::vector<Hit> all = RaycastImpl(p, true);
  return all.empty() ? Hit{} : all.front();
}

}  // namespace hb
