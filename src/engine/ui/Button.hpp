#pragma once
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A button: onPointerDown when a pointer goes down on it, onPointerUp when that pointer is
/// lifted (or cancelled), onClick when it is lifted over the button. Only while interactable;
/// hidden with its object's active flag. It takes presses, not drags, so a drag that starts
/// on a button inside a scroll list scrolls the list (and the button then gets no click).
class Button : public Selectable {
 public:
  static void Describe(ComponentInfo<Button>& info);

  UiEvent onClick;
  UiEvent onPointerDown;
  UiEvent onPointerUp;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  unsigned HandledPointerEvents() const override { return kPressEvents | kHoverEvents; }
  /// Clicks it from code (as a tap would, if interactable).
  void Press();
  /// Hidden or disabled while held: the held pointers count as lifted (onPointerUp), so a
  /// hold-to-fire button never stays on.
  void OnDisable() override;

 private:
  std::vector<int> downPointers_;  // pointers whose down reached onPointerDown
};

}  // namespace hb
