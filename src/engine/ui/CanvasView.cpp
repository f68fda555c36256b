/*
 * Converts between canvas world positions and the screen, through the camera if there is one.
 * Without one only y flips for the backend: on a 720 pixel high screen, y 700 becomes 20.
 */
#include "engine/ui/CanvasView.hpp"

#include "engine/render/FollowCamera.hpp"

namespace hb {

CanvasView::CanvasView(const FollowCamera* camera, Vec2 screenSize)
    : camera_(camera), screen_(screenSize) {
  if (camera_) ppu_ = camera_->PixelsPerUnit(screen_);
  valid_ = screen_.x > 0 && screen_.y > 0 && ppu_ > 0;
}

Vec2 CanvasView::ToBackend(Vec2 world) const {
  if (camera_) return camera_->WorldToScreen(world, screen_);
  return {world.x, screen_.y - world.y};
}

Vec2 CanvasView::ScreenToWorld(Vec2 screenPoint) const {
  if (camera_) return camera_->ScreenPointToWorld(screenPoint, screen_);
  return screenPoint;
}

}  // namespace hb
