/*
 * Turns pointer drags, or values fed by another device, into one `input` vector and a matching
 * knob position. Pointer events go through `Drag`, which scales the screen offset by the base's
 * radius, while `Feed` hands its value over unscaled; both end in `HandleInput`. `pointers_` and
 * `fed_` record who is driving, and `Release` zeroes the input and recentres the knob.
 */
#include "controls/Joystick.hpp"

#include <cmath>

#include "controls/JoystickFields.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace hb {

void Joystick::Describe(ComponentInfo<Joystick>& info) {
  DescribeFields(info);
}

void Joystick::SetHandleRange(float v) {
  handleRange = std::fabs(v);
}
void Joystick::SetDeadZone(float v) {
  deadZone = std::fabs(v);
}

void Joystick::Start() {
  // The fields are public and may hold negative values; passing them through the setters makes
  // them positive.
  SetHandleRange(handleRange);
  SetDeadZone(deadZone);
  if (!baseRect) baseRect = GetComponent<RectTransform>();
  if (!canvas) canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) Log::Error("The Joystick is not placed inside a canvas");
  if (RectTransform* b = background.Get()) b->pivot = {0.5f, 0.5f};
  if (RectTransform* h = handle.Get()) {
    h->anchorMin = h->anchorMax = {0.5f, 0.5f};
    h->pivot = {0.5f, 0.5f};
    h->anchoredPosition = {};
  }
  if (Floating()) ShowBase(false);
}

void Joystick::Update() {
  if (RectTransform* b = background.Get()) JoyPos = b->transform().Position().xy();
  if (RectTransform* h = handle.Get()) HandlePos = h->transform().Position().xy();
}

void Joystick::ShowBase(bool show) {
  if (RectTransform* b = background.Get()) b->gameObject().SetActive(show);
}

void Joystick::PlaceBase(Vec2 screenPoint, const FollowCamera* camera) {
  RectTransform* area = baseRect.Get();
  RectTransform* b = background.Get();
  if (!area || !b) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPoint, camera, local))
    local = {};
  Vec2 size = area->Size();
  // `local` is measured from the area's pivot and the result from the base's anchor. In an area
  // 400 wide with pivot 0.5 and anchor 0, a local x of -50 becomes -50 + 200 - 0 = 150.
  b->anchoredPosition = {local.x + area->pivot.x * size.x - b->anchorMax.x * size.x,
                         local.y + area->pivot.y * size.y - b->anchorMax.y * size.y};
  b->RefreshChain();
}

bool Joystick::MouseOnly() const {
  for (int id : pointers_)
    if (id != -1) return false;
  return true;
}

void Joystick::OnPointerDown(PointerEventData& e) {
  pointers_.push_back(e.pointerId);
  // The touch takes over from a feed, so a zero feed after it lifts has nothing left to release.
  fed_ = false;
  _isPressed = true;
  if (Floating()) {
    PlaceBase(e.position, e.camera());
    ShowBase(true);
  }
  Drag(e.position, e.camera());
}

void Joystick::OnDrag(PointerEventData& e) {
  Drag(e.position, e.camera());
}

void Joystick::OnPointerUp(PointerEventData& e) {
  std::erase(pointers_, e.pointerId);
  // With two pointers down, lifting one keeps the stick pressed.
  if (pointers_.empty()) Release();
}

void Joystick::Release() {
  _isPressed = false;
  input = {};
  if (RectTransform* h = handle.Get()) {
    h->anchoredPosition = {};
    h->RefreshChain();
  }
  if (Floating()) ShowBase(false);
}

void Joystick::Drag(Vec2 p, const FollowCamera*) {
  RectTransform* b = background.Get();
  if (!b) return;
  Canvas* c = canvas.Get();
  // The canvas's own camera when it renders through one, none for an overlay.
  const FollowCamera* camera = c ? c->EventCamera() : nullptr;
  cam = const_cast<FollowCamera*>(camera);
  Vec2 centre = RectTransformUtility::WorldToScreenPoint(camera, b->transform().Position());
  Vec2 r = b->sizeDelta * 0.5f;
  float s = c ? c->ScaleFactor() : 1.0f;
  // A base without size would divide by zero; the input keeps its last value instead.
  if (r.x * s == 0 || r.y * s == 0) return;
  // A base 200 wide at scale 1.5 has a radius of 150 pixels, so a drag of 75 pixels gives 0.5.
  HandleInput({(p.x - centre.x) / (r.x * s), (p.y - centre.y) / (r.y * s)});
}

void Joystick::HandleInput(Vec2 raw) {
  input = raw;
  if (axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (axisOptions == AxisOptions::Vertical) input.x = 0;
  float m = input.Magnitude();
  Vec2 n = m > 0.00001f ? input / m : Vec2{};
  // The unused axis is already zeroed, so only the kept one counts towards the length. With a dead
  // zone of 0.2, a length of 0.2 gives zero and 0.5 stays 0.5; (3, 4) is cut to (0.6, 0.8).
  if (m <= deadZone)
    input = {};
  else if (m > 1)
    input = n;  // between the dead zone and the rim the input keeps its length
  RectTransform* b = background.Get();
  RectTransform* h = handle.Get();
  // The input is already stored, so a missing knob only skips the drawing.
  if (!b || !h) return;
  Vec2 r = b->sizeDelta * 0.5f;
  h->anchoredPosition = {handleRange * r.x * input.x, handleRange * r.y * input.y};
  h->RefreshChain();
}

float Joystick::SnapFloat(float value, int axis) const {
  if (value == 0) return 0;
  if (axisOptions != AxisOptions::Both) return value > 0 ? 1.0f : -1.0f;
  // The angle between the input and straight up, 0-180 degrees.
  float m = input.Magnitude();
  float a = m > 0 ? std::acos(std::clamp(input.y / m, -1.0f, 1.0f)) * mathf::kRad2Deg : 0.0f;
  float sign = value > 0 ? 1.0f : -1.0f;
  // Each axis snaps to zero within 22.5 degrees of the other one. Input (0.3, 0.9) lies about 18
  // degrees from straight up, so horizontal gives 0 and vertical 1; at 45 degrees both give 1.
  if (axis == 0) return (a < 22.5f || a > 157.5f) ? 0.0f : sign;
  return (a > 67.5f && a < 112.5f) ? 0.0f : sign;
}

float Joystick::Horizontal() const {
  return snapX ? SnapFloat(input.x, 0) : input.x;
}
float Joystick::Vertical() const {
  return snapY ? SnapFloat(input.y, 1) : input.y;
}

void Joystick::Feed(Vec2 value) {
  // A finger wins over a device; the mouse held on it lets a device aim it.
  if (!MouseOnly()) return;
  // A device at rest feeds zero each frame; that must not let go of a stick the mouse is holding.
  if (Touched() && value.x == 0 && value.y == 0) return;
  bool zero = value.x == 0 && value.y == 0;
  if (zero) {
    // Only the first zero after a feed releases; later ones do nothing.
    if (fed_) {
      fed_ = false;
      Release();
    }
    return;
  }
  if (!fed_) {
    fed_ = true;
    _isPressed = true;
    if (Floating()) {
      // The base appears where it rests in the joystick's area.
      if (RectTransform* b = background.Get()) b->RefreshChain();
      ShowBase(true);
    }
  }
  HandleInput(value);
}

}  // namespace hb
