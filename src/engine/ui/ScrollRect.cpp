/*
 * Moves a content rect behind a viewport in answer to drags, the wheel, scrollbars and its own
 * glide or spring. Each of these works out a new anchored position and hands it to
 * SetContentPosition, which applies the axis locks, updates the scrollbars and raises the change
 * event. The limits come from Bounds, which measures the content in the viewport's space, and
 * Offset, which turns that into the correction needed. Drags set the position directly, while
 * LateUpdate samples their speed and carries the motion on after release.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/PersistentCallCodec.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace hb {

void ScrollRect::Describe(ComponentInfo<ScrollRect>& info) {
  info.field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("elasticity", &ScrollRect::elasticity)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {

/// How far content may be pulled past an edge: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
  // Without a view size there is nothing to scale the stretch by, and the division below would
  // fail.
  if (!(viewSize > 0)) return 0.0f;
  // The result keeps the sign of over and nears viewSize without reaching it. Pulling by a full
  // view of 100 gives (1 - 1/1.55) * 100, about 35.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
         (over < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when elasticity is set to 0; the spring is then almost instant.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0.0f) == (out > target)) {  // never overshoots
    out = target;
    velocity = 0;
  }
  return out;
}

// Returns a reference, so the per-axis loops can write through it as well as read.
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  // An unset viewport falls back to this object's own rect, which may itself be missing, so
  // callers check for null.
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(UiRect& contentInView, UiRect& view) const {
  RectTransform* c = content.Get();
  RectTransform* v = Viewport();
  // On false neither output has been written.
  if (!c || !v) return false;
  std::array<Vec2, 4> corners = c->WorldCorners();
  v->RefreshChain();
  Affine2 toView = v->transform().WorldMatrix().Inverse();
  // All four corners go through the min and max because a rotated or flipped content has no fixed
  // lowest corner in the viewport's space.
  Vec2 lo = toView.Apply(corners[0]), hi = lo;
  for (Vec2 p : corners) {
    Vec2 q = toView.Apply(p);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  view = v->Rect();
  // Content smaller than the view counts as the view's size, placed by its pivot, so it stays
  // where its pivot puts it rather than being pushed to one edge.
  for (int axis = 0; axis < 2; ++axis) {
    float size = At(hi, axis) - At(lo, axis);
    float viewSize = axis == 0 ? view.width : view.height;
    float pivot = axis == 0 ? c->pivot.x : c->pivot.y;
    // With a view of 100, content of 60 and a pivot of 1, the excess of 40 is all added on the low
    // side, so the content rests against the high edge. After this the size is never below the
    // view's, which Offset relies on.
    if (size < viewSize) {
      float excess = viewSize - size;
      At(lo, axis) -= excess * pivot;
      At(hi, axis) += excess * (1.0f - pivot);
    }
  }
  contentInView = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return true;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == ScrollMovement::Unrestricted) return offset;
  UiRect c, v;
  if (!Bounds(c, v)) return offset;
  Vec2 lo = c.Min() + delta, hi = c.Max() + delta;
  Vec2 vlo = v.Min(), vhi = v.Max();
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    // A negative minOffset means a gap at the low edge, a positive maxOffset one at the high edge.
    // For a view of 0..100, content at 10..210 gives -10 and content at -120..80 gives 20. Content
    // at least as large as the view cannot leave both gaps at once, so the else is enough. The
    // small tolerance keeps rounding noise from counting as a gap.
    float minOffset = At(vlo, axis) - At(lo, axis);
    float maxOffset = At(vhi, axis) - At(hi, axis);
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  RectTransform* c = content.Get();
  if (!c) return;
  // A locked axis keeps its present value here, so callers may pass a position that changes both.
  if (!horizontal) anchored.x = c->anchoredPosition.x;
  if (!vertical) anchored.y = c->anchoredPosition.y;
  if (!std::isfinite(anchored.x) || !std::isfinite(anchored.y)) return;
  // Stopping when nothing changed spares the scrollbar update and the event on idle frames.
  if (anchored == c->anchoredPosition) return;
  c->anchoredPosition = anchored;
  SyncScrollbars();
  Notify();
}

Vec2 ScrollRect::NormalizedPosition() const {
  UiRect c, v;
  if (!Bounds(c, v)) return {};
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = (axis == 0 ? c.width - v.width : c.height - v.height);
    float cmin = axis == 0 ? c.x : c.y, vmin = axis == 0 ? v.x : v.y;
    // With nothing hidden the division is meaningless, so the axis reports one end or the other.
    // Otherwise a view of 0..100 over content at -50..150 hides 100 and gives 50 / 100 = 0.5.
    if (hidden <= 0.001f)
      At(out, axis) = vmin > cmin + 0.001f ? 1.0f : 0.0f;
    else
      At(out, axis) = (vmin - cmin) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  RectTransform* ct = content.Get();
  UiRect c, v;
  if (!ct || !Bounds(c, v)) return;
  Vec2 pos = ct->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    if (hidden <= 0) continue;
    float t = std::clamp(axis == 0 ? p.x : p.y, 0.0f, 1.0f);
    float cmin = axis == 0 ? c.x : c.y, vmin = axis == 0 ? v.x : v.y;
    // Shifts the content so that its low edge lies t * hidden below the view's. With a view of
    // 0..100, content at 0..200 and t = 0.25, the edge must go to -25, so the position changes by
    // -25. An axis with nothing hidden was skipped above and stays put.
    At(pos, axis) += (vmin - t * hidden) - cmin;
  }
  // Any glide left over would carry the content away from the position just asked for.
  velocity_ = {};
  SetContentPosition(pos);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  // The other axis is passed back at its current value, since the setter takes both.
  SetNormalizedPosition({v, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetNormalizedPosition({NormalizedPosition().x, v});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = Viewport();
  RectTransform* c = content.Get();
  if (!IsActiveAndEnabled() || !v || !c) return;
  if (dragging_ && e.pointerId != dragPointer_) return;  // one finger scrolls at a time
  Vec2 local;
  // Measured in the viewport's space, which does not move with the content. If the point cannot be
  // converted, no drag begins.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera,
                                                                local))
    return;
  dragging_ = true;
  dragPointer_ = e.pointerId;
  velocity_ = {};
  pointerStartLocal_ = local;
  // OnDrag works from this pair of starting points rather than from the last event, so rounding
  // does not add up and a skipped event loses nothing.
  contentStart_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = Viewport();
  RectTransform* c = content.Get();
  if (!dragging_ || e.pointerId != dragPointer_ || !v || !c) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera,
                                                                local))
    return;
  Vec2 position = contentStart_ + (local - pointerStartLocal_);
  // Offset expects a move relative to where the content is now, not relative to the start of the
  // drag.
  Vec2 offset = Offset(position - c->anchoredPosition);
  position += offset;
  if (movementType == ScrollMovement::Elastic) {
    UiRect cb, vb;
    Bounds(cb, vb);
    // The position was just put back on the edge; this lets part of the pull through again. Pulled
    // 30 past the edge of a view 100 wide, offset is -30, RubberDelta gives about -14, and the
    // content ends about 14 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // Other pointers lifting do not end the drag. The velocity is left alone, as LateUpdate glides
  // on with it.
  if (e.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!IsActiveAndEnabled() || !c) return;
  Vec2 delta = e.scrollDelta;
  delta.y = -delta.y;  // the wheel turned away shows what is above
  // With one free axis the stronger of the two wheel directions drives it, so a sideways wheel
  // also scrolls a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = c->anchoredPosition + delta * scrollSensitivity;
  // Elastic is held at the edge here as Clamped is: the wheel has no release from which to spring
  // back.
  if (movementType == ScrollMovement::Clamped || movementType == ScrollMovement::Elastic)
    position += Offset(position - c->anchoredPosition);
  velocity_ = {};
  SetContentPosition(position);
}

void ScrollRect::Start() {
  // The viewport clips its content.
  if (RectTransform* v = Viewport())
    if (!v->GetComponent<RectMask2D>()) v->gameObject().AddComponent<RectMask2D>();
  // The listeners hold a handle instead of this, and do nothing once it no longer resolves.
  Handle<ScrollRect> self(this);
  if (Scrollbar* h = horizontalScrollbar.Get())
    h->onValueChanged.AddListener([self](float x) {
      if (ScrollRect* s = self.Get()) s->SetHorizontalNormalizedPosition(x);
    });
  if (Scrollbar* vb = verticalScrollbar.Get())
    vb->onValueChanged.AddListener([self](float y) {
      if (ScrollRect* s = self.Get()) s->SetVerticalNormalizedPosition(y);
    });
  // Gives the bars their size and value before the first movement.
  SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
  UiRect c, v;
  if (!Bounds(c, v)) return;
  Vec2 n = NormalizedPosition();
  if (Scrollbar* h = horizontalScrollbar.Get()) {
    // The handle covers the visible share: a view of 100 over content of 400 gives 0.25.
    h->size = c.width > 0 ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1.0f;
    // Set without notifying, because the bar's event leads back to SetContentPosition and from
    // there to here.
    h->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* vb = verticalScrollbar.Get()) {
    vb->size = c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f;
    vb->SetValueWithoutNotify(n.y);
  }
}

void ScrollRect::Notify() {
  Vec2 n = NormalizedPosition();
  // lastNormalized_ starts at (-1, -1), outside the usual 0..1 range, so the first move is
  // normally reported even if it ends at 0.
  if (n == lastNormalized_) return;
  lastNormalized_ = n;
  onValueChanged.Invoke(vertical ? n.y : n.x);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Engine::Current().clock().UnscaledDeltaTime();
  // Also protects the division by dt further down.
  if (!(dt > 0)) return;
  Vec2 offset = Offset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity_, axis);
      if (movementType == ScrollMovement::Elastic && At(offset, axis) != 0) {
        float& p = At(position, axis);
        // The target is the nearest position inside the limits, and the spring takes over whatever
        // velocity the drag left.
        p = SmoothDamp(p, p + At(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate. At 0.135, a
        // speed of 1000 is 135 after one second, whether that took 30 frames or 120.
        v *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        // The decay alone would never reach zero, so speeds under one unit per second are cut off.
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == ScrollMovement::Clamped) {
      Vec2 back = Offset(position - c->anchoredPosition);
      position += back;
      if (back.x != 0) velocity_.x = 0;  // glided into the edge: it stops there
      if (back.y != 0) velocity_.y = 0;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia && hasPrev_) {
    Vec2 now = (c->anchoredPosition - prevPosition_) / dt;
    // The drag speed is smoothed so that one uneven frame does not decide the glide. A frame of
    // 0.02 s blends in 20% of the new speed; from 0.1 s on the new speed replaces the old.
    float k = std::min(1.0f, dt * 10.0f);
    velocity_ = velocity_ + (now - velocity_) * k;
  }
  // Recorded on idle frames too, so the first frame of a drag has a position to compare with.
  prevPosition_ = c->anchoredPosition;
  hasPrev_ = true;
}

}  // namespace hb
