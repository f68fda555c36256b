/*
 * Turns anchors, pivot and size into rects and writes the result to Transforms. Rect climbs the
 * parents and computes from the current fields without writing anything. RefreshChain works down
 * from the canvas root, calling PlaceRoot there and ApplyLayout below it, and does write.
 * WorldCorners needs that refresh first because it maps the rect through the Transform. An
 * element's rect is relative to its own pivot, which is its local origin.
 */
#include "engine/ui/RectTransform.hpp"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/Canvas.hpp"

namespace hb {

void RectTransform::Describe(ComponentInfo<RectTransform>& info) {
  info.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* own = GetComponent<Canvas>();
  if (!own) return nullptr;
  for (Transform* p = transform().Parent(); p; p = p->Parent())
    if (p->gameObject().GetComponent<Canvas>()) return nullptr;  // nested: an element
  return own;
}

Canvas* RectTransform::GetCanvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->Parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;  // the outermost
  return found;
}

// Example: in a 200 by 100 parent, anchors 0 to 1 and sizeDelta (-20, -10) give 180 by 90; a
// centred pivot puts the corner at (-90, -45). anchoredPosition plays no part, as it moves the
// pivot itself.
UiRect RectTransform::RectIn(const UiRect& p) const {
  Vec2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vec2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  Vec2 size = hi - lo + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// With both anchors at (1, 1) in a parent rect {-100, -50, 200, 100}, the box is the point (100,
// 50), so anchoredPosition (-10, -10) puts the pivot at (90, 40).
Vec2 RectTransform::PivotIn(const UiRect& p) const {
  Vec2 lo{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vec2 hi{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  return Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y} + anchoredPosition;
}

UiRect RectTransform::ParentRect() const {
  Transform* parent = transform().Parent();
  if (!parent) return {};
  if (RectTransform* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->Rect();
  return {};
}

UiRect RectTransform::Rect() const {
  if (Canvas* canvas = RootCanvas()) {
    Vec2 size = sizeDelta;
    // A screen root ignores sizeDelta: a 1920 by 1080 screen at scale factor 2 is 960 by 540
    // canvas units.
    if (canvas->renderMode != CanvasRenderMode::WorldSpace)
      size = canvas->ScreenSize() / canvas->ScaleFactor();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }
  return RectIn(ParentRect());
}

UiRect RectTransform::ApplyLayout(const UiRect& parentRect) const {
  Vec2 p = PivotIn(parentRect);
  Transform& t = transform();
  Vec3 now = t.LocalPosition();
  // Written only when it moves: the transform's change count tells physics what moved.
  if (now.x != p.x || now.y != p.y) t.SetLocalPosition({p, now.z});
  return RectIn(parentRect);
}

void RectTransform::PlaceRoot(const Canvas& canvas) const {
  if (canvas.renderMode == CanvasRenderMode::WorldSpace) return;  // placed by its own data
  Vec2 screen = canvas.ScreenSize();
  float s = canvas.ScaleFactor();
  Vec2 pos{pivot.x * screen.x, pivot.y * screen.y};
  float k = s;
  if (!canvas.IsOverlay()) {
    const FollowCamera* cam = canvas.EventCamera();
    float ppu = cam ? cam->PixelsPerUnit(screen) : 0.0f;
    // Catches a missing camera as well as a zero or NaN scale before the divisions below; the root
    // then stays where it is.
    if (!(ppu > 0)) return;
    Vec2 view = screen / ppu;
    Vec2 bottomLeft = cam->ViewCentre() - view * 0.5f;
    pos = bottomLeft + Vec2{pivot.x * view.x, pivot.y * view.y};
    // World units per canvas unit: at factor 2 and 100 pixels per unit, k is 0.02.
    k = s / ppu;
  }
  Transform& t = transform();
  Vec3 now = t.LocalPosition();
  if (!t.Parent()) {
    if (now.x != pos.x || now.y != pos.y) t.SetLocalPosition({pos, now.z});
    if (t.LocalRotation() != 0.0f) t.SetLocalRotation(0.0f);
    Vec3 sc = t.LocalScale();
    if (sc.x != k || sc.y != k) t.SetLocalScale({k, k, sc.z});
    return;
  }
  // A screen canvas under another object still covers the screen.
  Vec3 world = t.Position();
  if (world.x != pos.x || world.y != pos.y) t.SetPosition({pos, world.z});
  if (t.Rotation() != 0.0f) t.SetRotation(0.0f);
  Vec3 ps = t.Parent()->LossyScale();
  Vec3 sc = t.LocalScale();
  // Dividing by the parent's scale cancels it: k of 2 under a parent scaled by 4 needs a local
  // 0.5. A zero scale cannot be cancelled, so k is used as it is.
  Vec3 want{ps.x != 0 ? k / ps.x : k, ps.y != 0 ? k / ps.y : k, sc.z};
  if (sc.x != want.x || sc.y != want.y) t.SetLocalScale(want);
}

void RectTransform::RefreshChain() const {
  // From this element up to its canvas's root (or the top, outside any canvas).
  std::vector<Transform*> chain;
  for (Transform* t = &transform(); t; t = t->Parent()) {
    chain.push_back(t);
    RectTransform* rt = t->gameObject().GetComponent<RectTransform>();
    if (rt && rt->RootCanvas()) break;
  }
  UiRect parentRect;
  // The chain was gathered from the element upwards, so it is walked backwards: each parent's rect
  // must be known before its child is laid out.
  for (size_t i = chain.size(); i-- > 0;) {
    RectTransform* rt = chain[i]->gameObject().GetComponent<RectTransform>();
    if (!rt) {
      // Matches ParentRect: below an object without a rect transform, anchors work against a zero
      // rect at its origin.
      parentRect = {};
      continue;
    }
    if (Canvas* canvas = rt->RootCanvas()) {
      rt->PlaceRoot(*canvas);
      parentRect = rt->Rect();
    } else if (i + 1 == chain.size()) {
      parentRect = rt->Rect();  // not under a canvas: nothing above to lay it out against
    } else {
      parentRect = rt->ApplyLayout(parentRect);
    }
  }
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  RefreshChain();
  UiRect r = Rect();
  const Transform& t = transform();
  return {t.TransformPoint(r.Min()), t.TransformPoint({r.x, r.y + r.height}),
          t.TransformPoint(r.Max()), t.TransformPoint({r.x + r.width, r.y})};
}

// Inverse of the size step in RectIn: in a parent 200 wide with anchors 0 to 0.5, the box is 100,
// so a size of 150 stores a sizeDelta of 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  UiRect parent = ParentRect();
  if (axis == Axis::Horizontal)
    sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
}

}  // namespace hb
