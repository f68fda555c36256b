/*
 * Sizes a canvas against the screen, picks the camera its events go through and lays out its tree
 * of elements. Awake makes sure there is a root rect, enabling and disabling add the canvas to and
 * remove it from the scene's interface, and ForceLayout walks down from the root rect.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiWorld.hpp"

namespace hb {

void Canvas::Describe(ComponentInfo<Canvas>& info) {
  info.field("renderMode", &Canvas::renderMode)
      .field("worldCamera", &Canvas::worldCamera)
      .field("sortingOrder", &Canvas::sortingOrder)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

float Canvas::ScaleFactor() const {
  if (renderMode == CanvasRenderMode::WorldSpace) return 1.0f;
  Vec2 screen = ScreenSize();
  Vec2 ref = referenceResolution;
  // The comparisons are negated so that a NaN size also ends in scale 1, as zero and negative
  // sizes do.
  if (!(screen.x > 0) || !(screen.y > 0) || !(ref.x > 0) || !(ref.y > 0) || !std::isfinite(ref.x) ||
      !std::isfinite(ref.y))
    return 1.0f;
  float match = std::isnan(matchWidthOrHeight) ? 1.0f : mathf::Clamp01(matchWidthOrHeight);
  // Blending logs makes a halving and a doubling cancel out. A 960 x 1080 screen against 1920 x
  // 1080 gives logs -1 and 0; at match 0.5 the blend is -0.5 and the scale about 0.707.
  float logW = std::log2(screen.x / ref.x), logH = std::log2(screen.y / ref.y);
  float s = std::exp2(mathf::Lerp(logW, logH, match));
  return std::isfinite(s) && s > 0 ? s : 1.0f;
}

Vec2 Canvas::ScreenSize() const {
  return scene().ui().ScreenSize();
}

FollowCamera* Canvas::EventCamera() const {
  switch (renderMode) {
    case CanvasRenderMode::ScreenSpaceOverlay:
      return nullptr;
    case CanvasRenderMode::ScreenSpaceCamera:
      // Null when no camera is set, the same case that IsOverlay reports as an overlay.
      return worldCamera.Get();
    case CanvasRenderMode::WorldSpace:
      if (FollowCamera* c = worldCamera.Get()) return c;
      return scene().render().MainCamera();
  }
  return nullptr;
}

bool Canvas::IsOverlay() const {
  return renderMode == CanvasRenderMode::ScreenSpaceOverlay ||
         (renderMode == CanvasRenderMode::ScreenSpaceCamera && !worldCamera.Get());
}

RectTransform* Canvas::rectTransform() const {
  return GetComponent<RectTransform>();
}

void Canvas::Awake() {
  // Every element is placed inside its parent's rect, the root's being the screen.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  // The flag pairs each Add with one Remove, even if either callback runs twice in a row.
  if (!registered_) scene().ui().Add(*this);
  registered_ = true;
}

void Canvas::OnDisable() {
  if (registered_) scene().ui().Remove(*this);
  registered_ = false;
}

namespace {

/// Lays out the children of an element whose rect (relative to its pivot) is parentRect.
void LayoutChildren(Transform& parent, const UiRect& parentRect) {
  for (Transform* child : parent.Children()) {
    UiRect rect;  // an object without a rect transform offers its children a point
    if (RectTransform* rt = child->gameObject().GetComponent<RectTransform>())
      rect = rt->ApplyLayout(parentRect);
    // Depth first, parent before child, because a child's rect is worked out from its parent's
    // finished one.
    LayoutChildren(*child, rect);
  }
}

}  // namespace

void Canvas::ForceLayout() {
  RectTransform* root = rectTransform();
  if (!root) return;
  root->RefreshChain();
  LayoutChildren(transform(), root->Rect());
}

}  // namespace hb
