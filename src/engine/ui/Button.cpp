/*
 * Turns pointer calls into the button's three events. The down and up handlers share a list of
 * held pointer ids, so an up is reported only for a pointer whose down was reported, and disabling
 * the button reports the ups still owed.
 */
#include "engine/ui/Button.hpp"

#include <algorithm>

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PersistentCallCodec.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace hb {

void Button::Describe(ComponentInfo<Button>& info) {
  info.field("interactable", &Button::interactable)
      .field("targetGraphic", &Button::targetGraphic)
      .field("normalColor", &Button::normalColor)
      .field("highlightedColor", &Button::highlightedColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("onClick", &Button::onClick)
      .field("onPointerDown", &Button::onPointerDown)
      .field("onPointerUp", &Button::onPointerUp)
      .op("Press", &Button::Press);
}

void Button::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  downPointers_.push_back(e.pointerId);
  onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& e) {
  Selectable::OnPointerUp(e);
  // A down refused while not interactable left no id, so its up stops here; a button that stops
  // being interactable mid-hold still reports the up.
  auto it = std::find(downPointers_.begin(), downPointers_.end(), e.pointerId);
  if (it == downPointers_.end()) return;
  downPointers_.erase(it);
  onPointerUp.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
  Press();
}

void Button::OnDisable() {
  Selectable::OnDisable();
  // The list is emptied before the listeners run, so a later up for the same pointer finds no id
  // and is not reported twice.
  std::vector<int> held = std::move(downPointers_);
  downPointers_.clear();
  for (size_t i = 0; i < held.size(); ++i) onPointerUp.Invoke();
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace hb
