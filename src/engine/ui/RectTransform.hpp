#pragma once
#include <array>

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/UiRect.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Canvas;

/// Where an interface element sits inside its parent's rect. anchorMin/anchorMax (0..1 of the
/// parent's rect) fix the anchor box; sizeDelta is how much larger than that box the element
/// is; anchoredPosition is where its pivot is relative to the anchor box's point under the
/// pivot; pivot (0..1 of the element) is the point it turns and scales about. With both
/// anchors at one point, sizeDelta is simply the size and anchoredPosition the offset from
/// that point. Units are canvas units.
///
/// The canvas writes the object's Transform from these every layout: the local position is
/// the pivot relative to the parent's pivot. On a screen canvas the world position of an
/// element is therefore its pivot in screen pixels (y up, from the bottom left). Rotation and
/// scale of the Transform are left as set.
class RectTransform final : public Component {
 public:
  static void Describe(ComponentInfo<RectTransform>& info);

  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

 private:
  /// Places a screen canvas's root: at the pivot's screen position (overlay) or over the
  /// camera's view, scaled by the scale factor.
  void PlaceRoot(const Canvas& canvas) const;

 public:
  /// The rect relative to the pivot, in canvas units, from the current fields and the parent
  /// chain (computed now, not from the last layout).
  UiRect Rect() const;
  Vec2 Size() const { return Rect().Size(); }
  /// The corners in world space (screen pixels on a screen canvas): bottom left, top left,
  /// top right, bottom right. Lays out the chain above first, so it is right even in the
  /// frame the fields changed.
  std::array<Vec2, 4> WorldCorners() const;
  /// Sets the size along one axis, keeping the anchors (sizeDelta takes the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Writes this element's Transform and those of its ancestors up to the canvas from the
  /// current fields (what the frame's layout would do), so conversions made right after a
  /// change see it.
  void RefreshChain() const;
  /// The canvas this element belongs to (the nearest ancestor with one, itself included).
  Canvas* GetCanvas() const;
  /// The parent's rect (zero size at the parent's origin when the parent has no rect
  /// transform); the canvas root's rect is the screen's.
  UiRect ParentRect() const;
  /// Writes the local position for a parent rect and returns the element's own rect; used by
  /// the canvas layout.
  UiRect ApplyLayout(const UiRect& parentRect) const;
  /// The rect for a parent rect, and where the pivot sits in the parent's local space.
  UiRect RectIn(const UiRect& parentRect) const;
  Vec2 PivotIn(const UiRect& parentRect) const;
  /// The canvas whose root this object is (a canvas with no canvas above it); null otherwise.
  Canvas* RootCanvas() const;
};

}  // namespace hb
