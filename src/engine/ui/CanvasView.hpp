#pragma once
#include "engine/math/Affine2.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

class FollowCamera;

/// How a canvas's world positions reach the screen while it is drawn or hit: straight as
/// pixels for an overlay, through a camera for the other modes. Backend positions are
/// pixels y down; screen points are pixels y up.
class CanvasView {
 public:
  CanvasView(const FollowCamera* camera, Vec2 screenSize);

  const FollowCamera* Camera() const { return camera_; }
  Vec2 ScreenSize() const { return screen_; }
  /// A world point to backend pixels (y down, from the top left).
  Vec2 ToBackend(Vec2 world) const;
  /// A screen point (y up) to a world point.
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  /// Screen pixels per world unit (1 for an overlay).
  float PixelsPerUnit() const { return ppu_; }
  /// Whether the view can show anything (a camera with a positive size, a screen of size).
  bool Valid() const { return valid_; }

 private:
  const FollowCamera* camera_;
  Vec2 screen_;
  float ppu_ = 1.0f;
  bool valid_ = true;
};

}  // namespace hb
