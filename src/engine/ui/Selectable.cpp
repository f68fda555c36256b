/*
 * Tracks which pointers are over a control and which are pressing it, and turns that into a tint
 * on a graphic. The pointer events edit two lists, presses_ and hovering_, and CurrentState
 * derives the state from them on demand, so no stored state can go stale. The tint is applied
 * after each event and again in LateUpdate, which picks up changes to interactable or to a group
 * above.
 */
#include "engine/ui/Selectable.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace hb {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk begins at the control's own object, and a disabled group has no say.
  for (const Transform* t = &transform(); t; t = t->Parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->IsActiveAndEnabled() && !g->interactable) return false;
  return true;
}

bool Selectable::IsPressed() const {
  return std::any_of(presses_.begin(), presses_.end(), [](const Press& p) { return p.inside; });
}

Selectable::State Selectable::CurrentState() const {
  // The order sets the priority: disabled hides a press, and a press hides hovering.
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (!hovering_.empty()) return State::Highlighted;
  return State::Normal;
}

Graphic* Selectable::TargetGraphic() const {
  // Once a target was set its result stands even if it is null, and the object's own graphic is
  // not tinted in its place.
  if (targetGraphic.WasSet()) return targetGraphic.Get();
  return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  switch (CurrentState()) {
    case State::Normal:
      g->tint = normalColor;
      break;
    case State::Highlighted:
      g->tint = highlightedColor;
      break;
    case State::Pressed:
      g->tint = pressedColor;
      break;
    case State::Disabled:
      g->tint = disabledColor;
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData& e) {
  // Dropping an earlier entry first keeps one press per pointer, even if its up was never
  // delivered.
  presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                [&](const Press& p) { return p.pointerId == e.pointerId; }),
                 presses_.end());
  presses_.push_back({e.pointerId, true});
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                [&](const Press& p) { return p.pointerId == e.pointerId; }),
                 presses_.end());
  ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
  if (std::find(hovering_.begin(), hovering_.end(), e.pointerId) == hovering_.end())
    hovering_.push_back(e.pointerId);
  // A pointer that went down here, slid off and came back counts as pressing again.
  for (Press& p : presses_)
    if (p.pointerId == e.pointerId) p.inside = true;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData& e) {
  hovering_.erase(std::remove(hovering_.begin(), hovering_.end(), e.pointerId), hovering_.end());
  // The press is kept but marked outside, so only its up or OnDisable removes it.
  for (Press& p : presses_)
    if (p.pointerId == e.pointerId) p.inside = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  // Hidden while pressed: its up never comes, so nothing stays held.
  presses_.clear();
  hovering_.clear();
  // Back to white, since LateUpdate's tinting cannot be relied on while disabled.
  if (Graphic* g = TargetGraphic()) g->tint = {1, 1, 1, 1};
}

void Selectable::LateUpdate() {
  ApplyTint();
}

}  // namespace hb
