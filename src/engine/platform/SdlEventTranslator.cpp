/*
 * Sorts each SDL event by type and hands it to the handler for its device, which appends zero or
 * more input events to the caller's list. Most events are translated on their own, but fingers
 * that are down and what each controller holds are remembered between calls. That lets a later
 * lift find its finger's id and an unplugged controller release what it held. Losing focus or
 * going to the background clears this memory. Positions depend on the sizes last given to
 * SetSizes, so those must be set before the events that carry them.
 */
#include "engine/platform/SdlEventTranslator.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace hb {
namespace {

InputEvent Event(InputEvent::Type type, std::string name = {}, int id = 0, Vec2 position = {},
                 float value = 0) {
  InputEvent e;
  e.type = type;
  e.name = std::move(name);
  e.id = id;
  e.position = position;
  e.value = value;
  return e;
}

// Sint16 reaches one further below zero than above, so -32768 / 32767 falls just under -1 and the
// clamp brings it back; 16384 gives about 0.5.
float AxisValue(Sint16 raw) {
  return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

void SdlEventTranslator::SetSizes(Vec2 windowSize, Vec2 outputSize) {
  output_ = outputSize;
  // With a 1280 wide window and 2560 pixels of output the scale is 2, so a mouse x of 100 becomes
  // 200. A window size of zero falls back to 1 rather than dividing by zero.
  mouseScale_ = {windowSize.x > 0 ? outputSize.x / windowSize.x : 1.0f,
                 windowSize.y > 0 ? outputSize.y / windowSize.y : 1.0f};
}

Vec2 SdlEventTranslator::Mouse(int x, int y) const {
  return {static_cast<float>(x) * mouseScale_.x, static_cast<float>(y) * mouseScale_.y};
}

// SDL gives finger positions as fractions of the window, so they scale by the output size and not
// by mouseScale_: 0.25 of 2560 pixels is 640.
Vec2 SdlEventTranslator::FingerPosition(float x, float y) const {
  return {x * output_.x, y * output_.y};
}

// A repeated down for a finger already listed returns the id it has and adds no second entry, so
// one FingerUp is enough to forget it.
int SdlEventTranslator::FingerDown(int64_t touch, int64_t finger) {
  if (const Finger* f = FindFinger(touch, finger)) return f->id;
  // Takes the lowest id no listed finger uses: with 0 and 1 down and 0 then lifted, the next
  // finger gets 0 while the other keeps 1.
  int id = 0;
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
    ++id;
  fingers_.push_back({touch, finger, id});
  return id;
}

// The result points into fingers_, so it holds only until a finger is added or removed.
const SdlEventTranslator::Finger* SdlEventTranslator::FindFinger(int64_t touch,
                                                                 int64_t finger) const {
  for (const Finger& f : fingers_)
    if (f.touch == touch && f.finger == finger) return &f;
  return nullptr;
}

void SdlEventTranslator::FingerUp(int64_t touch, int64_t finger) {
  fingers_.erase(
      std::remove_if(fingers_.begin(), fingers_.end(),
                     [&](const Finger& f) { return f.touch == touch && f.finger == finger; }),
      fingers_.end());
}

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      KeyEvent(e, out);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      MouseEvent(e, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FingerEvent(e, out);
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMOVED:
      PadEvent(e, out);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        LetGoOfEverything();
        out.push_back(Event(T::FocusLost));
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        out.push_back(Event(T::FocusGained));
      } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // Not every window manager takes the focus away from a minimised window.
        LetGoOfEverything();
        // A minimise that also takes the focus sends both FocusLost and Background; the second
        // clearing then finds nothing left to forget.
        out.push_back(Event(T::Background));
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      LetGoOfEverything();
      out.push_back(Event(T::Background));
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      out.push_back(Event(T::FocusGained));
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(Event(T::Quit));
      break;
    default:
      break;
  }
}

void SdlEventTranslator::KeyEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
  if (e.key.repeat) return;  // a held key is down once
  std::string name = SDL_GetKeyName(e.key.keysym.sym);
  // Keys SDL has no name for are dropped on press and release alike, so neither arrives without
  // the other.
  if (name.empty()) return;
  out.push_back(Event(e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                      std::move(name)));
}

void SdlEventTranslator::MouseEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      out.push_back(Event(T::MouseMove, {}, 0, Mouse(e.motion.x, e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // SDL numbers left, middle and right 1 to 3, and that number is passed on as the event's id;
      // extra side buttons are dropped.
      if (e.button.button < SDL_BUTTON_LEFT || e.button.button > SDL_BUTTON_RIGHT) break;
      out.push_back(Event(e.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp, {},
                          e.button.button, Mouse(e.button.x, e.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Positive scrolls away from the user, whatever the system's "natural" setting.
      float v = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) v = -v;
      // A purely horizontal scroll has no vertical part and sends nothing.
      if (v != 0) out.push_back(Event(T::MouseWheel, {}, 0, {}, v));
      break;
    }
    default:
      break;
  }
}

void SdlEventTranslator::FingerEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 at = FingerPosition(e.tfinger.x, e.tfinger.y);
  if (e.type == SDL_FINGERDOWN) {
    out.push_back(Event(T::TouchDown, {}, FingerDown(e.tfinger.touchId, e.tfinger.fingerId), at));
    return;
  }
  const Finger* f = FindFinger(e.tfinger.touchId, e.tfinger.fingerId);
  if (!f) return;  // went down before we were told, or already cancelled
  bool up = e.type == SDL_FINGERUP;
  out.push_back(Event(up ? T::TouchUp : T::TouchMove, {}, f->id, at));
  // Must come after the event is built: erasing the entry invalidates f, whose id the event needs.
  if (up) FingerUp(e.tfinger.touchId, e.tfinger.fingerId);
}

void SdlEventTranslator::PadEvent(const SDL_Event& e, std::vector<InputEvent>& out) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_CONTROLLERAXISMOTION: {
      const char* name =
          SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      if (!name) break;
      float v = AxisValue(e.caxis.value);
      // Axis, button and removal events all carry the controller's instance id, so they meet at
      // the same entry, made here on first use.
      Pad& pad = pads_[e.caxis.which];
      // There is no dead zone: any raw value but 0 counts as away from rest, and the event is sent
      // either way.
      if (v != 0)
        pad.axes.insert(e.caxis.axis);
      else
        pad.axes.erase(e.caxis.axis);
      out.push_back(Event(T::PadAxis, name, 0, {}, v));
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(
          static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (!name) break;
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      Pad& pad = pads_[e.cbutton.which];
      // The set only serves PadRemoved. A release is passed on even if its press was forgotten on
      // a focus loss, when the erase does nothing.
      if (down)
        pad.buttons.insert(e.cbutton.button);
      else
        pad.buttons.erase(e.cbutton.button);
      out.push_back(Event(down ? T::PadButtonDown : T::PadButtonUp, name));
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      PadRemoved(e.cdevice.which, out);
      break;
    default:
      break;
  }
}

void SdlEventTranslator::PadRemoved(int32_t which, std::vector<InputEvent>& out) {
  // An unplugged controller lets go of what it held, or it would stay held for good.
  auto it = pads_.find(which);
  // A controller that sent nothing since the last clearing has no entry and so nothing to release.
  if (it == pads_.end()) return;
  for (int b : it->second.buttons)
    if (const char* name =
            SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b)))
      out.push_back(Event(InputEvent::Type::PadButtonUp, name));
  // Axes are released by reporting them at 0: a controller unplugged with one button down and a
  // stick axis at 0.8 sends one PadButtonUp and one PadAxis of 0.
  for (int a : it->second.axes)
    if (const char* name =
            SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a)))
      out.push_back(Event(InputEvent::Type::PadAxis, name, 0, {}, 0));
  pads_.erase(it);
}

// A finger still on the screen afterwards is unknown, so its moves and its lift are ignored until
// it touches down again.
void SdlEventTranslator::LetGoOfEverything() {
  // Input lets go of everything; so do we, so nothing is released twice later.
  fingers_.clear();
  pads_.clear();
}

}  // namespace hb
