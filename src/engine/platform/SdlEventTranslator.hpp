#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/math/Vec2.hpp"

union SDL_Event;

namespace hb {

/// Turns SDL events into the game's input events: keys by SDL name, mouse buttons 1-3 and
/// wheel, fingers, game controller axes and buttons, focus, background (also a minimised
/// window) and quit. Positions
/// come out in renderer output pixels (y down), so they match what is drawn on a HiDPI screen.
/// The mouse events SDL makes up from touches, and the touches it makes up from the mouse, are
/// dropped: each press must arrive once.
class SdlEventTranslator {
 public:
  /// The window's size in window coordinates and the renderer's output size in pixels.
  void SetSizes(Vec2 windowSize, Vec2 outputSize);
  /// Appends the input events that one SDL event stands for (none for most).
  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  /// A finger on a touch device and the small id the game knows it by.
  struct Finger {
    int64_t touch;
    int64_t finger;
    int id;
  };
  /// What one controller holds, to let go of it when the controller is unplugged.
  struct Pad {
    std::unordered_set<int> buttons;
    std::unordered_set<int> axes;  // axes away from rest
  };
  void KeyEvent(const SDL_Event& e, std::vector<InputEvent>& out);
  /// Mouse motion, buttons 1-3 and the wheel, but for what SDL makes up from touches.
  void MouseEvent(const SDL_Event& e, std::vector<InputEvent>& out);
  void FingerEvent(const SDL_Event& e, std::vector<InputEvent>& out);
  /// Controller axes and buttons, and the release of what an unplugged controller held.
  void PadEvent(const SDL_Event& e, std::vector<InputEvent>& out);
  void PadRemoved(int32_t which, std::vector<InputEvent>& out);
  /// Forgets the fingers and controller state when the game loses focus or goes to the
  /// background.
  void LetGoOfEverything();
  Vec2 Mouse(int x, int y) const;
  Vec2 FingerPosition(float x, float y) const;
  /// Finger ids are small numbers, reused once lifted, so they never meet the mouse's -1.
  int FingerDown(int64_t touch, int64_t finger);
  const Finger* FindFinger(int64_t touch, int64_t finger) const;
  void FingerUp(int64_t touch, int64_t finger);

  Vec2 mouseScale_{1, 1};
  Vec2 output_{0, 0};
  std::vector<Finger> fingers_;
  std::unordered_map<int32_t, Pad> pads_;
};

}  // namespace hb
