/*
 * Converts points between screen pixels, world space and an element's local space, and tests
 * whether a screen point hits an element. The calls build on each other: the hit test needs the
 * local point, the local point needs the world point, and the world point comes from the camera,
 * or is the screen point itself when there is no camera. Nothing is kept between calls, and the
 * bool functions write their output only when they succeed.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiWorld.hpp"

namespace hb {
namespace {

bool Finite(Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

/// The screen size of the scene an element or camera lives in.
Vec2 ScreenOf(const Component& c) {
  return c.scene().ui().ScreenSize();
}

}  // namespace

Vec2 RectTransformUtility::ScreenSize() {
  return Engine::Current().input().ScreenSize();
}

Vec2 RectTransformUtility::ScreenToWorldPoint(const FollowCamera* camera, Vec2 screenPoint) {
  if (!camera) return screenPoint;
  return camera->ScreenPointToWorld(screenPoint, ScreenOf(*camera));
}

Vec2 RectTransformUtility::WorldToScreenPoint(const FollowCamera* camera, Vec2 world) {
  if (!camera) return world;
  return camera->WorldToScreenPoint(world, ScreenOf(*camera));
}

Vec2 RectTransformUtility::WorldToScreenPoint(const FollowCamera* camera, Vec3 world) {
  // z is dropped, so points that differ only in depth land on the same pixel.
  return WorldToScreenPoint(camera, world.xy());
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint,
                                                              const FollowCamera* camera,
                                                              Vec2& worldOut) {
  if (!Finite(screenPoint)) return false;
  // Written as a negated comparison so that a NaN scale is refused along with zero and negative
  // ones.
  if (camera && !(camera->PixelsPerUnit(ScreenOf(*camera)) > 0)) return false;
  Vec2 world = ScreenToWorldPoint(camera, screenPoint);
  if (!Finite(world)) return false;
  worldOut = world;
  (void)rect;  // a 2D canvas lies in the view's plane: every world point is on it
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint,
                                                              const FollowCamera* camera,
                                                              Vec2& localOut) {
  Vec2 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  rect.RefreshChain();
  Affine2 m = rect.transform().WorldMatrix();
  // The inverse needs a determinant away from zero; a scale of 0 on one axis is enough to make it
  // 0. NaN fails this test too.
  if (!(std::fabs(m.Det()) > 1e-12f)) return false;  // scaled to nothing: no local point
  Vec2 local = m.Inverse().Apply(world);
  if (!Finite(local)) return false;
  localOut = local;
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const FollowCamera* camera) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  // A point that cannot be converted counts as outside, so callers need no separate error case.
  return rect.Rect().Contains(local);
}

}  // namespace hb
