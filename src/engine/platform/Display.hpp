#pragma once
#include <cstdint>
#include <functional>

namespace hb {

class Input;

/// How the game is shown: in a window of a size, or full screen. The game (its settings) and
/// the player (F11, Alt+Enter, dragging the window's edge) change it here; the windowed
/// platform follows it every frame. Headless runs keep the state and show nothing.
class Display {
 public:
  static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
  static constexpr int kMinWidth = 480, kMinHeight = 270;
  static constexpr int kMaxSide = 16384;

  bool Fullscreen() const { return fullscreen_; }
  /// The size of the window when it is not full screen, in window coordinates.
  int WindowWidth() const { return width_; }
  int WindowHeight() const { return height_; }

  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  /// Held to kMinWidth..kMaxSide by kMinHeight..kMaxSide.
  void SetWindowSize(int width, int height);
  /// F11, or Alt+Enter, pressed this frame switches between the window and full screen.
  void HandleKeys(const Input& input);

  /// Called after every change (the game stores the choice); may be empty.
  std::function<void()> onChanged;

 private:
  void Changed();
  bool fullscreen_ = false;
  int width_ = kDefaultWidth, height_ = kDefaultHeight;
};

}  // namespace hb
