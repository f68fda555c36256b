#pragma once
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiFloatEvent.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class RectTransform;

enum class ScrollbarDirection {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3
};

/// A bar with a handle whose length is size (0..1 of the bar) and whose position is value
/// (0..1). Dragging the handle moves it; pressing the bar beside the handle jumps the handle's
/// centre there. onValueChanged gets the new value.
class Scrollbar : public Selectable {
 public:
  static void Describe(ComponentInfo<Scrollbar>& info);

  Handle<RectTransform> handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  float value = 0.0f;
  float size = 0.2f;
  UiFloatEvent onValueChanged;

  float Value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float Size() const;
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  unsigned HandledPointerEvents() const override {
    return kPressEvents | kHoverEvents | kDragEvents;
  }
  void Start() override;
  void LateUpdate() override;

 private:
  void Set(float v, bool notify);
  void UpdateFromPointer(PointerEventData& e, bool grabbing);
  bool Reversed() const;
  int AxisIndex() const;
  float grabOffset_ = 0;  // along the bar, canvas units, from the handle's centre
};

}  // namespace hb
