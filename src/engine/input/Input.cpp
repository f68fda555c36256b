/*
 * Turns a stream of input events into state that can be asked about during a frame. Keys, mouse
 * buttons and pad buttons have a held set each, plus sets for the presses and releases since the
 * last BeginFrame, so BeginFrame has to run before the frame's events go through Apply. Key and
 * pad names are lower-cased both when stored and when looked up. The left mouse button also drives
 * a touch with finger id -1, so pointer and fingers end up in the same list.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/input/InputRecorder.hpp"

namespace hb {

std::string Input::Normalize(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Held sets, axis values and the pointer survive, since they are states rather than edges.
void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  mouseDown_.clear();
  mouseUp_.clear();
  padDown_.clear();
  padUp_.clear();
  wheel_ = 0;
  focusLost_ = false;
  // A finished touch is still listed for the frame it ended in and goes only now. This must come
  // before the loop below, which would turn it Stationary and so keep it.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

// Folds several events of one frame into one Touch: deltas add up, and a touch that began this
// frame stays Began when it moves. Down at (10, 10), then moves to (15, 10) and (18, 10), reads as
// Began at (18, 10) with a delta of (8, 0).
void Input::TouchEvent(int id, Vec2 pos, TouchPhase phase) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [id](const Touch& t) { return t.fingerId == id; });
  if (phase == TouchPhase::Began) {
    if (it != touches_.end()) touches_.erase(it);
    touches_.push_back({id, pos, {}, TouchPhase::Began});
    return;
  }
  if (it == touches_.end()) return;
  // Apply passes NaN for an event without a position; the touch then stays where it last was and
  // its delta does not change.
  if (std::isnan(pos.x)) pos = it->position;
  it->deltaPosition += pos - it->position;
  it->position = pos;
  if (phase == TouchPhase::Moved) {
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = phase;
  }
}

void Input::Apply(const InputEvent& e) {
  // Recorded before y is flipped, because the recorder expects positions with y down.
  if (recorder_) recorder_->Add(e, screen_);
  Vec2 up{e.position.x, screen_.y - e.position.y};  // y up from the bottom left
  if (!e.hasPosition) up = {std::nanf(""), std::nanf("")};
  switch (e.type) {
    case InputEvent::Type::KeyDown: {
      std::string k = Normalize(e.name);
      // A repeated KeyDown for a key already held makes insert fail, so it gives no second edge.
      if (held_.insert(k).second) down_.insert(k);
      break;
    }
    case InputEvent::Type::KeyUp: {
      std::string k = Normalize(e.name);
      if (held_.erase(k)) up_.insert(k);
      break;
    }
    case InputEvent::Type::TouchDown:
      TouchEvent(e.id, up, TouchPhase::Began);
      break;
    case InputEvent::Type::TouchMove:
      TouchEvent(e.id, up, TouchPhase::Moved);
      break;
    case InputEvent::Type::TouchUp:
      TouchEvent(e.id, up, TouchPhase::Ended);
      break;
    case InputEvent::Type::TouchCancel:
      TouchEvent(e.id, up, TouchPhase::Canceled);
      break;
    case InputEvent::Type::MouseMove:
      mouse_ = up;
      if (mouseHeld_.count(1)) TouchEvent(-1, up, TouchPhase::Moved);
      break;
    case InputEvent::Type::MouseDown:
      mouse_ = up;
      if (mouseHeld_.insert(e.id).second) mouseDown_.insert(e.id);
      if (e.id == 1) TouchEvent(-1, up, TouchPhase::Began);
      break;
    case InputEvent::Type::MouseUp:
      mouse_ = up;
      if (mouseHeld_.erase(e.id)) mouseUp_.insert(e.id);
      if (e.id == 1) TouchEvent(-1, up, TouchPhase::Ended);
      break;
    case InputEvent::Type::MouseWheel:
      wheel_ += e.value;
      break;
    case InputEvent::Type::PadAxis: {
      std::string a = Normalize(e.name);
      float v = std::clamp(e.value, -1.f, 1.f);
      padAxes_[a] = v;
      // A trigger pressed past half way is a button too, so it can be bound like one.
      if (a == "lefttrigger" || a == "righttrigger") {
        // Values 0.3, 0.6, 0.9, 0.5 in turn press at 0.6, do nothing at 0.9 and release at 0.5, as
        // exactly half counts as up.
        if (v > 0.5f) {
          if (padHeld_.insert(a).second) padDown_.insert(a);
        } else if (padHeld_.erase(a)) {
          padUp_.insert(a);
        }
      }
      break;
    }
    case InputEvent::Type::PadButtonDown: {
      std::string b = Normalize(e.name);
      if (padHeld_.insert(b).second) padDown_.insert(b);
      break;
    }
    case InputEvent::Type::PadButtonUp: {
      std::string b = Normalize(e.name);
      if (padHeld_.erase(b)) padUp_.insert(b);
      break;
    }
    case InputEvent::Type::FocusLost:
    case InputEvent::Type::Background:
      // The real releases may never arrive once focus is gone, so everything is let go here; a
      // late KeyUp then finds nothing held and makes no second edge.
      ReleaseAll();
      focusLost_ = true;
      break;
    case InputEvent::Type::FocusGained:
      break;
    case InputEvent::Type::Quit:
      quit_ = true;
      break;
  }
}

// Everything held gets its release edge before the held sets are emptied. Touches stay listed as
// Canceled until the next BeginFrame removes them.
void Input::ReleaseAll() {
  for (const std::string& k : held_) up_.insert(k);
  held_.clear();
  for (int b : mouseHeld_) mouseUp_.insert(b);
  mouseHeld_.clear();
  for (const std::string& b : padHeld_) padUp_.insert(b);
  padHeld_.clear();
  padAxes_.clear();
  for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
}

bool Input::GetKey(std::string_view name) const {
  return held_.count(Normalize(name)) != 0;
}
bool Input::GetKeyDown(std::string_view name) const {
  return down_.count(Normalize(name)) != 0;
}
bool Input::GetKeyUp(std::string_view name) const {
  return up_.count(Normalize(name)) != 0;
}

// One match among the keys or pad buttons is enough. Names are compared as they stand, so bindings
// must already be lower case.
bool Input::Pressed(const InputBinding& b, Edge edge) const {
  const auto& keys = edge == Edge::Held ? held_ : edge == Edge::Down ? down_ : up_;
  const auto& pads = edge == Edge::Held ? padHeld_ : edge == Edge::Down ? padDown_ : padUp_;
  for (const std::string& k : b.keys)
    if (keys.count(k)) return true;
  for (const std::string& p : b.padButtons)
    if (pads.count(p)) return true;
  return false;
}

namespace {
InputBinding Normalized(InputBinding b) {
  for (std::string& k : b.keys) k = Input::Normalize(k);
  for (std::string& p : b.padButtons) p = Input::Normalize(p);
  return b;
}
}  // namespace

// The button name itself is matched case-sensitively, unlike the key names in its binding.
void Input::SetButtonBinding(std::string_view button, InputBinding binding) {
  buttons_[std::string(button)] = Normalized(std::move(binding));
}

void Input::SetAxisBinding(std::string_view axis, InputBinding positive, InputBinding negative) {
  axes_[std::string(axis)] = {Normalized(std::move(positive)), Normalized(std::move(negative))};
}

const InputBinding& Input::ButtonBinding(std::string_view button) const {
  // Static, so the reference returned for an unbound name stays valid.
  static const InputBinding kNone;
  auto it = buttons_.find(std::string(button));
  return it == buttons_.end() ? kNone : it->second;
}

float Input::GetAxisRaw(std::string_view axis) const {
  // Answered before the lookup, so a binding under this name has no effect here.
  if (axis == "Mouse ScrollWheel") return wheel_;
  auto it = axes_.find(std::string(axis));
  if (it == axes_.end()) return 0;
  float v = 0;
  if (Pressed(it->second.positive, Edge::Held)) v += 1;
  if (Pressed(it->second.negative, Edge::Held)) v -= 1;
  return v;
}

bool Input::GetButton(std::string_view button) const {
  if (button == "Fire1" && mouseHeld_.count(1)) return true;
  return Pressed(ButtonBinding(button), Edge::Held);
}

bool Input::GetButtonDown(std::string_view button) const {
  if (button == "Fire1" && mouseDown_.count(1)) return true;
  return Pressed(ButtonBinding(button), Edge::Down);
}

bool Input::GetButtonUp(std::string_view button) const {
  if (button == "Fire1" && mouseUp_.count(1)) return true;
  return Pressed(ButtonBinding(button), Edge::Up);
}

bool Input::GetMouseButton(int button) const {
  return mouseHeld_.count(button) != 0;
}
bool Input::GetMouseButtonDown(int button) const {
  return mouseDown_.count(button) != 0;
}

// An axis that has not reported yet, or was cleared by ReleaseAll, reads 0.
float Input::PadAxis(std::string_view name) const {
  auto it = padAxes_.find(Normalize(name));
  return it == padAxes_.end() ? 0.0f : it->second;
}
bool Input::PadButton(std::string_view name) const {
  return padHeld_.count(Normalize(name)) != 0;
}
bool Input::PadButtonDown(std::string_view name) const {
  return padDown_.count(Normalize(name)) != 0;
}

}  // namespace hb
