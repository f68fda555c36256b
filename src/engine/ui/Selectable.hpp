#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace hb {

/// The shared part of controls: interactable, a target graphic tinted by state (normal,
/// highlighted under a hovering mouse, pressed while a pointer is down on it and over it,
/// disabled), and which pointers are down on it. A control inside a CanvasGroup that is not
/// interactable is not interactable either.
class Selectable : public Component, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  /// The graphic tinted by state; null: the first Graphic on the same object.
  Handle<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// interactable here and in every CanvasGroup above.
  bool IsInteractable() const;
  State CurrentState() const;
  /// A pointer is down on it and over it.
  bool IsPressed() const;
  Graphic* TargetGraphic() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnDisable() override;
  /// Tints the target graphic for the current state (every frame, before drawing).
  void LateUpdate() override;
  void ApplyTint();

 protected:
  struct Press {
    int pointerId;
    bool inside;
  };
  std::vector<Press> presses_;
  std::vector<int> hovering_;
};

}  // namespace hb
