#pragma once
#include <string>

#include "engine/math/Vec2.hpp"

namespace hb {

/// One input happening, from SDL or from a scripted-input file; both drive the same path.
struct InputEvent {
  enum class Type {
    KeyDown,
    KeyUp,
    TouchDown,  // id, position (screen pixels)
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,  // position
    MouseDown,  // button (1 left, 2 middle, 3 right), position
    MouseUp,
    MouseWheel,  // value
    PadAxis,     // name ("leftx"...), value -1..1
    PadButtonDown,
    PadButtonUp,
    FocusLost,
    FocusGained,
    Background,
    Quit,
  };
  Type type = Type::KeyDown;
  std::string name;         // key name (SDL spelling), axis or button name
  int id = 0;               // touch id or mouse button
  Vec2 position;            // screen pixels, y down
  bool hasPosition = true;  // false: a touch ends where it last was
  float value = 0;
};

}  // namespace hb
