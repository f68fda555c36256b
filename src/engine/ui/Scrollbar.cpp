/*
 * Keeps a value and a handle size, both 0..1, and shows them by placing the handle's anchors
 * inside its parent. Pointer input goes the other way: a position along the bar becomes a handle
 * centre, then a value, which passes through Set like any other change. A press decides the grab
 * offset that later drags subtract, so OnPointerDown has to come before OnDrag. The public fields
 * may be written directly; LateUpdate cleans the value and redraws.
 */
#include "engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/PersistentCallCodec.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace hb {

void Scrollbar::Describe(ComponentInfo<Scrollbar>& info) {
  info.field("interactable", &Scrollbar::interactable)
      .field("targetGraphic", &Scrollbar::targetGraphic)
      .field("normalColor", &Scrollbar::normalColor)
      .field("highlightedColor", &Scrollbar::highlightedColor)
      .field("pressedColor", &Scrollbar::pressedColor)
      .field("disabledColor", &Scrollbar::disabledColor)
      .field("handleRect", &Scrollbar::handleRect)
      .field("direction", &Scrollbar::direction)
      .field("value", &Scrollbar::value)
      .field("size", &Scrollbar::size)
      .field("onValueChanged", &Scrollbar::onValueChanged)
      .op("SetValue", &Scrollbar::SetValue);
}

namespace {
float Clean01(float v) {
  // NaN is caught first because clamp would hand it back unchanged.
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Of(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

float Scrollbar::Value() const {
  return Clean01(value);
}
float Scrollbar::Size() const {
  return Clean01(size);
}
void Scrollbar::SetValue(float v) {
  Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Scrollbar::Set(float v, bool notify) {
  // Compared in cleaned form, so replacing an out-of-range raw value by its clamped equal raises
  // no event.
  float before = Value();
  value = Clean01(v);
  UpdateVisuals();
  if (notify && value != before) onValueChanged.Invoke(value);
}

bool Scrollbar::Reversed() const {
  return direction == ScrollbarDirection::RightToLeft ||
         direction == ScrollbarDirection::TopToBottom;
}

int Scrollbar::AxisIndex() const {
  return direction == ScrollbarDirection::LeftToRight ||
                 direction == ScrollbarDirection::RightToLeft
             ? 0
             : 1;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  int axis = AxisIndex();
  // The handle's start only travels over what its own size leaves free. Size 0.2 and value 0.5
  // give 0.4, so the handle spans 0.4..0.6; reversed with value 0 it spans 0.8..1.
  float s = Size(), start = Value() * (1.0f - s);
  if (Reversed()) start = 1.0f - start - s;
  Vec2 lo{0, 0}, hi{1, 1};
  At(lo, axis) = start;
  At(hi, axis) = start + s;
  handle->anchorMin = lo;
  handle->anchorMax = hi;
}

void Scrollbar::UpdateFromPointer(PointerEventData& e, bool grabbing) {
  RectTransform* handle = handleRect.Get();
  RectTransform* area = nullptr;
  // The handle's anchors are fractions of its parent, so the pointer has to be measured in that
  // same rect.
  if (handle)
    if (Transform* p = handle->transform().Parent())
      area = p->gameObject().GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position,
                                                                e.pressEventCamera, local))
    return;
  int axis = AxisIndex();
  UiRect r = area->Rect();
  float length = Of(r.Size(), axis), handleLength = length * Size();
  float travel = length - handleLength;
  float along = Of(local, axis) - Of(r.Min(), axis);  // from the bar's start
  // With grabbing false this only records how far from the handle's centre it was taken; the value
  // does not change.
  if (!grabbing) {
    // Where the handle's centre is now, to keep the grab point under the finger.
    float centre = handleLength * 0.5f + Value() * travel;
    if (Reversed()) centre = length - centre;
    grabOffset_ = along - centre;
    return;
  }
  // A handle as long as the bar has nowhere to go, and the division below would be by zero.
  if (!(travel > 0)) return;
  float centre = along - grabOffset_;
  if (Reversed()) centre = length - centre;
  // The inverse of UpdateVisuals. On a bar of 100 with size 0.2, a centre at 50 gives (50 - 10) /
  // 80 = 0.5. Positions beyond the ends are clamped in Set.
  SetValue((centre - handleLength * 0.5f) / travel);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  // The base class records the press even when the control is not interactable, so its press list
  // stays complete.
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  e.useDragThreshold = false;
  RectTransform* handle = handleRect.Get();
  if (handle &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.pressEventCamera)) {
    UpdateFromPointer(e, false);  // held by the handle: remember where
    return;
  }
  // Pressed beside the handle: its centre jumps there, and a drag goes on from there.
  grabOffset_ = 0;
  UpdateFromPointer(e, true);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  // Checked on each event, so a bar disabled in the middle of a drag stops following.
  if (IsInteractable()) UpdateFromPointer(e, true);
}

void Scrollbar::Start() {
  UpdateVisuals();
}

void Scrollbar::LateUpdate() {
  // A value written straight to the field is cleaned here without raising onValueChanged.
  value = Clean01(value);
  UpdateVisuals();
  Selectable::LateUpdate();
}

}  // namespace hb
