/*
 * Keeps the window's state and calls onChanged only when a setter really altered something, after
 * the new values are in place.
 */
#include "engine/platform/Display.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"

namespace hb {

void Display::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  fullscreen_ = on;
  Changed();
}

void Display::SetWindowSize(int width, int height) {
  // Held to the limits before the comparison, so asking for 100 x 100 in a 480 x 270 window
  // changes nothing.
  width = std::clamp(width, kMinWidth, kMaxSide);
  height = std::clamp(height, kMinHeight, kMaxSide);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Changed();
}

void Display::HandleKeys(const Input& input) {
  bool alt = input.GetKey("Left Alt") || input.GetKey("Right Alt");
  bool enter = input.GetKeyDown("Return") || input.GetKeyDown("Keypad Enter");
  if (input.GetKeyDown("F11") || (alt && enter)) ToggleFullscreen();
}

void Display::Changed() {
  if (onChanged) onChanged();
}

}  // namespace hb
