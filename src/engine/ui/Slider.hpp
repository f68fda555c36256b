#pragma once
#include "engine/core/Handle.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiFloatEvent.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// A value between minValue and maxValue set by pressing and dragging along it: the fill rect
/// grows from the start to the value, the handle sits at the value. onValueChanged gets the
/// new value whenever it changes through a pointer or SetValue (writing value directly
/// changes it silently; the visuals follow before the next draw).
class Slider : public Selectable {
 public:
  static void Describe(ComponentInfo<Slider>& info);

  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  UiFloatEvent onValueChanged;

  /// value clamped to the range (rounded for whole numbers).
  float Value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// 0..1 along the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float t);
  /// Places the fill and the handle for the value.
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override {}
  unsigned HandledPointerEvents() const override {
    return kPressEvents | kHoverEvents | kDragEvents;
  }
  void Start() override;
  void LateUpdate() override;

 private:
  float Clean(float v) const;
  void Set(float v, bool notify);
  /// The value under a screen point, along the fill's (or handle's) area.
  void UpdateFromPointer(PointerEventData& e);
  bool Reversed() const;
  int AxisIndex() const;
  Vec2 handleOffset_;  // where on the handle it was grabbed, so it does not jump
};

}  // namespace hb
