#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/UiFloatEvent.hpp"
#include "engine/ui/UiRect.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class RectTransform;
class Scrollbar;

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

/// A scroll view: drag (or turn the mouse wheel over) the viewport to move its content. The
/// viewport clips what is drawn and hit inside it (a RectMask2D is added to it when missing).
/// Clamped keeps the content covering the viewport; Elastic lets it stretch past the edge
/// while dragged and springs back; after a release the content glides on with inertia.
class ScrollRect : public Component, public PointerHandler {
 public:
  static void Describe(ComponentInfo<ScrollRect>& info);

  Handle<RectTransform> content;
  /// null: this object's own rect.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Clamped;
  /// Seconds for the elastic spring back.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Share of the speed kept after one second of gliding.
  float decelerationRate = 0.135f;
  /// Canvas units per mouse wheel notch.
  float scrollSensitivity = 40.0f;
  Handle<Scrollbar> horizontalScrollbar;
  Handle<Scrollbar> verticalScrollbar;
  /// Gets the normalized position (x, y) whenever the content moved; as a number, the
  /// vertical one.
  UiFloatEvent onValueChanged;

  /// 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v);
  void SetVerticalNormalizedPosition(float v);
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  RectTransform* Viewport() const;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  unsigned HandledPointerEvents() const override { return kDragEvents | kScroll; }
  void Start() override;
  void LateUpdate() override;

 private:
  /// The content's rect in the viewport's local space, and the viewport's own rect.
  bool Bounds(UiRect& contentInView, UiRect& view) const;
  /// How far the content must move to sit inside the limits after moving by delta.
  Vec2 Offset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  void SyncScrollbars();
  void Notify();
  bool dragging_ = false;
  int dragPointer_ = 0;
  Vec2 pointerStartLocal_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace hb
