/*
 * Maps a value between two limits to a fill and a handle, and pointer positions back to a value.
 * Setters and drags all end in Set, which cleans the value, moves the visuals and raises the event
 * only on a real change. The pointer path runs through the 0..1 form: UpdateFromPointer finds the
 * fraction along the area and SetNormalizedValue scales it to the limits. A press stores
 * handleOffset_, which the following drags subtract.
 */
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/PersistentCallCodec.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace hb {

void Slider::Describe(ComponentInfo<Slider>& info) {
  info.field("interactable", &Slider::interactable)
      .field("targetGraphic", &Slider::targetGraphic)
      .field("normalColor", &Slider::normalColor)
      .field("highlightedColor", &Slider::highlightedColor)
      .field("pressedColor", &Slider::pressedColor)
      .field("disabledColor", &Slider::disabledColor)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("direction", &Slider::direction)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .op("SetValue", &Slider::SetValue);
}

float Slider::Clean(float v) const {
  // The limits are sorted because minValue may be the larger one, and clamp needs them in order.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Clamped again because rounding can leave the range: with limits 0 and 2.5, a value of 2.5
  // rounds to 3 and comes back to 2.5.
  return std::clamp(v, lo, hi);
}

float Slider::Value() const {
  return Clean(value);
}

float Slider::NormalizedValue() const {
  float range = maxValue - minValue;
  // Equal limits leave no range to divide by. A negative range works: from 10 down to 0, a value
  // of 7.5 gives -2.5 / -10 = 0.25.
  if (!(std::fabs(range) > 0)) return 0.0f;
  return std::clamp((Value() - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  // A fraction outside 0..1 needs no check here, as Set clamps the result to the limits.
  Set(minValue + (maxValue - minValue) * t, true);
}

void Slider::SetValue(float v) {
  Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  float before = Value();
  value = Clean(v);
  UpdateVisuals();
  // before was cleaned as well, so only a change in the effective value is reported.
  if (notify && value != before) onValueChanged.Invoke(value);
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int Slider::AxisIndex() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0
                                                                                                : 1;
}

namespace {
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Of(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

void Slider::UpdateVisuals() {
  int axis = AxisIndex();
  float t = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // The fill grows from the end where the value is lowest. At t = 0.25 it spans 0..0.25, or
    // 0.75..1 when reversed.
    if (Reversed())
      At(lo, axis) = 1.0f - t;
    else
      At(hi, axis) = t;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point along the axis, so the handle's length there comes from its
    // own size, not from the value.
    At(lo, axis) = At(hi, axis) = Reversed() ? 1.0f - t : t;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::UpdateFromPointer(PointerEventData& e) {
  // The area the value spans: the handle's parent, or else the fill's, or else the slider.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.Get()) {
    if (Transform* p = h->transform().Parent())
      area = p->gameObject().GetComponent<RectTransform>();
  } else if (RectTransform* f = fillRect.Get()) {
    if (Transform* p = f->transform().Parent())
      area = p->gameObject().GetComponent<RectTransform>();
  }
  // Also reached when the handle or fill has no parent, or its parent has no RectTransform.
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position,
                                                                e.pressEventCamera, local))
    return;
  int axis = AxisIndex();
  UiRect r = area->Rect();
  float size = Of(r.Size(), axis);
  if (!(size > 0)) return;
  // For an area 200 wide whose low edge is at -100, a pointer at 0 that took the handle 10 right
  // of its centre gives (0 - 10 + 100) / 200 = 0.45.
  float t = (Of(local, axis) - Of(handleOffset_, axis) - Of(r.Min(), axis)) / size;
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  e.useDragThreshold = false;  // the value follows the finger from the first movement
  // Cleared on each press, or a press beside the handle would still use the offset of an earlier
  // grab.
  handleOffset_ = {};
  RectTransform* handle = handleRect.Get();
  Vec2 local;
  if (handle &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.pressEventCamera) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position,
                                                               e.pressEventCamera, local)) {
    // Grabbed by the handle: it keeps where it was taken instead of jumping under the finger.
    handleOffset_ = local - handle->Rect().Center();
    return;
  }
  // Pressed off the handle, the value jumps to the pointer at once.
  UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  // Losing interactability during a drag stops the value from following.
  if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::Start() {
  // Brings a loaded or preset value within the limits without raising an event.
  value = Clean(value);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  value = Clean(value);  // a direct write follows silently
  // Redone each frame because limits, direction and the rects are public fields that can change
  // without a setter.
  UpdateVisuals();
  Selectable::LateUpdate();
}

}  // namespace hb
