#pragma once
#include "engine/math/Vec2.hpp"
#include "engine/math/Vec3.hpp"

namespace hb {

class RectTransform;
class FollowCamera;

/// Conversions between screen points (pixels, y up from the bottom left, like Input's
/// touches), world points and an element's local space. A null camera means an overlay
/// canvas, whose world positions are screen pixels already.
class RectTransformUtility {
 public:
  /// The point in the rect's local space (relative to its pivot, canvas units); false when it
  /// cannot be converted (a camera with no view, an element scaled to nothing, a point that is
  /// not a number).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                 const FollowCamera* camera, Vec2& localOut);
  /// The world point on the rect's plane under a screen point; false as above.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                 const FollowCamera* camera, Vec2& worldOut);
  /// Whether the screen point lies inside the rect (edges included).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                           const FollowCamera* camera);
  /// A world point to screen pixels, y up; with no camera the point is returned as it is.
  static Vec2 WorldToScreenPoint(const FollowCamera* camera, Vec3 world);
  static Vec2 WorldToScreenPoint(const FollowCamera* camera, Vec2 world);
  /// Screen pixels, y up, to a world point through the camera; with no camera as it is.
  static Vec2 ScreenToWorldPoint(const FollowCamera* camera, Vec2 screenPoint);
  /// The screen size conversions use: what Input was told this frame.
  static Vec2 ScreenSize();
};

}  // namespace hb
