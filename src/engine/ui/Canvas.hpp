#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class FollowCamera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of an interface tree. A screen canvas covers the screen: its size in canvas units
/// is the screen size divided by the scale factor, which follows the screen's size against a
/// reference resolution (so a 1920 x 1080 layout keeps its look on a 1280 x 720 phone). A world
/// canvas lives in the world at its object's placement (health bars over enemies). Canvases
/// draw after the world, lowest sortingOrder first.
class Canvas final : public Component {
 public:
  static void Describe(ComponentInfo<Canvas>& info);

  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  /// The camera of a ScreenSpaceCamera canvas (it covers that camera's view) or of a world
  /// canvas (null: the main camera). A ScreenSpaceCamera canvas without one acts as an overlay.
  Handle<FollowCamera> worldCamera;
  int sortingOrder = 0;
  Vec2 referenceResolution{1920, 1080};
  /// 0 matches the width, 1 the height (landscape phones keep the layout's height), between
  /// blends the two in log space.
  float matchWidthOrHeight = 1.0f;

  /// Canvas units to screen pixels: pow(2, lerp(log2(w / refW), log2(h / refH), match)) for
  /// the current screen; 1 for a world canvas or a screen or reference of no size.
  float ScaleFactor() const;
  /// The screen size in pixels this canvas is laid out for (the last one seen).
  Vec2 ScreenSize() const;
  /// The camera events and conversions go through: null for an overlay (positions are
  /// screen pixels already), worldCamera for a camera canvas, worldCamera or the main camera
  /// for a world canvas.
  FollowCamera* EventCamera() const;
  /// Whether this is a screen canvas drawn as an overlay (no camera in between).
  bool IsOverlay() const;
  /// Lays the whole tree out now (sizes, then every element's transform) for the current
  /// screen. The interface does this every frame before pointer events and before drawing.
  void ForceLayout();
  /// The root's rect transform (added on Awake when the data did not give one).
  RectTransform* rectTransform() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace hb
