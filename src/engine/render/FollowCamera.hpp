#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The follow camera: follows a target (null or removed leaves it where it is), with an
/// orthographic size (half the height of the view in world units), and a noise amplitude that
/// shakes the view.
class FollowCamera final : public Component {
 public:
  static void Describe(ComponentInfo<FollowCamera>& info);

  Handle<GameObject> Follow;
  float orthographicSize = 5.0f;
  float noiseAmplitude = 0.0f;
  float noiseFrequency = 2.0f;
  /// Seconds to close most of the gap to the target; 0 follows at once.
  float damping = 0.0f;
  Vec2 offset;
  Color backgroundColor{0.02f, 0.03f, 0.05f, 1.0f};

  /// The view centre this frame, shake included.
  Vec2 ViewCentre() const { return viewCentre_; }
  /// Moves the camera at once (a cut), without waiting for the follow.
  void Warp(Vec2 position);
  /// Converts between screen pixels (y down, as SDL) and world positions for a view size.
  Vec2 ScreenToWorld(Vec2 screen, Vec2 viewSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 viewSize) const;
  /// The same with screen points y up from the bottom left, as Input's touches and the
  /// interface have them.
  Vec2 ScreenPointToWorld(Vec2 screenPoint, Vec2 viewSize) const;
  Vec2 WorldToScreenPoint(Vec2 world, Vec2 viewSize) const;
  /// Screen pixels per world unit for a view size (0 for a camera that shows nothing).
  float PixelsPerUnit(Vec2 viewSize) const;

  void OnEnable() override;
  void OnDisable() override;
  /// Called by the render world after the frame's late updates.
  void Track(float dt, double time);

 private:
  Vec2 viewCentre_;
  bool registered_ = false;
};

}  // namespace hb
