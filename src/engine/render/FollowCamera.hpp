#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Bounds2.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The follow camera: follows a target (null or removed leaves it where it is), with an
/// orthographic size (half the height of the view in world units), and a noise amplitude that
/// shakes the view. The view stays inside the map: it never shows the void past its edge.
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
  /// Keeps the view inside the map (the scene's tile layers); off, it shows wherever the camera
  /// is, as a test that places the view by hand needs.
  bool confineToMap = true;
  /// The dark blue-black a camera clears to unless its scene says otherwise.
  static constexpr Color kBackdrop{0.02f, 0.03f, 0.05f, 1.0f};
  Color backgroundColor = kBackdrop;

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
  /// Called by the render world after the frame's late updates, with the screen size in pixels
  /// and the map's bounds (null: a scene without tile layers, where the view goes anywhere).
  void Track(float dt, double time, Vec2 viewSize, const Bounds2* map);
  /// Where a view of these half extents may be centred so that it stays inside the map: on an
  /// axis where the map is wider than the view the centre is held back from the edges, where it
  /// is narrower the map sits in the middle of the view.
  static Vec2 KeepViewInside(Vec2 centre, Vec2 halfView, const Bounds2& map);

 private:
  Vec2 viewCentre_;
  bool registered_ = false;
};

}  // namespace hb
