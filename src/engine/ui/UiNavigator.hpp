#pragma once
#include <optional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/ui/UiRect.hpp"

namespace hb {

class UiWorld;
class Selectable;
class NavigationGroup;
class RenderBackend;
class Button;

/// Keys and a controller on the interface: while a NavigationGroup is active, a direction
/// moves the focus to the nearest control that way, a held direction repeats, the submit
/// button presses the control in focus as a tap would, and left or right steps a slider. Only
/// controls a tap could reach count (active, interactable and not covered at their centre, so
/// an open panel's dim hides the menu behind it). The focus shows as a frame from the first
/// key or button on, and hides again when the mouse moves or a finger touches.
class UiNavigator {
 public:
  explicit UiNavigator(UiWorld& ui);

  /// Reads this frame's keys and buttons (after the pointer events).
  void Process(float unscaledDeltaTime);
  /// Draws the focus frame over the interface.
  void Draw(RenderBackend& backend) const;

  Selectable* Focused() const;
  /// Held, keys and buttons pass the interface by (a control waiting for a key to bind).
  void SetHeld(bool held) { held_ = held; }
  bool FocusShown() const { return shown_ && Focused() != nullptr; }
  /// Seconds a held direction waits before it repeats, then between repeats.
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatEvery = 0.12f;

 private:
  struct Candidate {
    Selectable* control;
    Vec2 centre;
  };
  std::vector<NavigationGroup*> ActiveGroups() const;
  std::vector<Candidate> Candidates(const std::vector<NavigationGroup*>& groups) const;
  bool Reachable(Selectable& s, Vec2 centre) const;
  void Move(Vec2 direction, const std::vector<Candidate>& all);
  void Submit();
  static void Press(Button& b);
  Selectable* Start(const std::vector<NavigationGroup*>& groups,
                    const std::vector<Candidate>& all) const;

  UiWorld& ui_;
  Handle<Selectable> focus_;
  bool shown_ = false;
  bool held_ = false;
  Vec2 heldDirection_;
  float heldFor_ = 0;
  float nextRepeat_ = 0;
  Vec2 lastMouse_;
};

}  // namespace hb
