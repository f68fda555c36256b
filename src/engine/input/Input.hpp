#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/input/Touch.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

class InputRecorder;

/// What presses a named button, or one end of a named axis: keys by SDL name and game
/// controller buttons by SDL name ("a", "rightshoulder"); the triggers "lefttrigger" and
/// "righttrigger" count as buttons pressed past half way.
struct InputBinding {
  std::vector<std::string> keys;
  std::vector<std::string> padButtons;
};

/// Keys, axes, buttons, touches, the pointer and game controllers, as of this frame. Events
/// come from the platform or from scripted input through Apply; BeginFrame clears the edges.
class Input {
 public:
  void BeginFrame();
  void Apply(const InputEvent& e);
  /// Lifts every key, touch and button, as when the window loses focus.
  void ReleaseAll();

  // Keys by SDL name, case-insensitive ("Right", "a", "Space", "0", "Keypad +").
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  /// "Horizontal" and "Vertical" (by default arrows and WASD: -1, 0 or 1 at once) and
  /// "Mouse ScrollWheel"; unknown axes read 0.
  float GetAxisRaw(std::string_view axis) const;
  /// A named button: by default "Fire1" (left mouse button or left Ctrl) and "Space"; any
  /// other name once bound. "Fire1" always holds the left mouse button besides its binding.
  bool GetButton(std::string_view button) const;
  bool GetButtonDown(std::string_view button) const;
  bool GetButtonUp(std::string_view button) const;
  /// Rebinds a named button (replacing what pressed it before); an empty binding unbinds it.
  void SetButtonBinding(std::string_view button, InputBinding binding);
  /// Rebinds a named axis: `positive` reads +1, `negative` -1, both at once 0.
  void SetAxisBinding(std::string_view axis, InputBinding positive, InputBinding negative);
  /// What presses a named button now (an empty binding for a name never bound).
  const InputBinding& ButtonBinding(std::string_view button) const;

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_[static_cast<size_t>(i)]; }
  const std::vector<Touch>& Touches() const { return touches_; }
  /// Pointer position in screen pixels, y up.
  Vec2 MousePosition() const { return mouse_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;

  float PadAxis(std::string_view name) const;
  bool PadButton(std::string_view name) const;
  bool PadButtonDown(std::string_view name) const;

  bool QuitRequested() const { return quit_; }
  bool FocusLostThisFrame() const { return focusLost_; }
  /// Screen size in pixels, for flipping y and converting canvas positions.
  void SetScreenSize(Vec2 size) { screen_ = size; }
  Vec2 ScreenSize() const { return screen_; }

  static std::string Normalize(std::string_view name);
  /// Hands every event applied from now on, as it is applied, to a recorder (null: none).
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }

 private:
  void TouchEvent(int id, Vec2 pos, TouchPhase phase);
  enum class Edge { Held, Down, Up };
  bool Pressed(const InputBinding& b, Edge edge) const;
  struct Axis {
    InputBinding positive, negative;
  };
  std::unordered_map<std::string, InputBinding> buttons_{
      {"Fire1", {{"left ctrl"}, {}}},
      {"Space", {{"space"}, {}}},
  };
  std::unordered_map<std::string, Axis> axes_{
      {"Horizontal", {{{"right", "d"}, {}}, {{"left", "a"}, {}}}},
      {"Vertical", {{{"up", "w"}, {}}, {{"down", "s"}, {}}}},
  };
  std::unordered_set<std::string> held_, down_, up_;
  std::unordered_set<int> mouseHeld_, mouseDown_, mouseUp_;
  std::unordered_map<std::string, float> padAxes_;
  std::unordered_set<std::string> padHeld_, padDown_, padUp_;
  std::vector<Touch> touches_;
  Vec2 mouse_;
  Vec2 screen_{1920, 1080};
  float wheel_ = 0;
  bool quit_ = false;
  bool focusLost_ = false;
  InputRecorder* recorder_ = nullptr;
};

}  // namespace hb
