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

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  mouseDown_.clear();
  mouseUp_.clear();
  padDown_.clear();
  wheel_ = 0;
  focusLost_ = false;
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

void Input::TouchEvent(int id, Vec2 pos, TouchPhase phase) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [id](const Touch& t) { return t.fingerId == id; });
  if (phase == TouchPhase::Began) {
    if (it != touches_.end()) touches_.erase(it);
    touches_.push_back({id, pos, {}, TouchPhase::Began});
    return;
  }
  if (it == touches_.end()) return;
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
  if (recorder_) recorder_->Add(e, screen_);
  Vec2 up{e.position.x, screen_.y - e.position.y};  // y up from the bottom left
  if (!e.hasPosition) up = {std::nanf(""), std::nanf("")};
  switch (e.type) {
    case InputEvent::Type::KeyDown: {
      std::string k = Normalize(e.name);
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
    case InputEvent::Type::PadAxis:
      padAxes_[Normalize(e.name)] = std::clamp(e.value, -1.f, 1.f);
      break;
    case InputEvent::Type::PadButtonDown: {
      std::string b = Normalize(e.name);
      if (padHeld_.insert(b).second) padDown_.insert(b);
      break;
    }
    case InputEvent::Type::PadButtonUp:
      padHeld_.erase(Normalize(e.name));
      break;
    case InputEvent::Type::FocusLost:
    case InputEvent::Type::Background:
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

void Input::ReleaseAll() {
  for (const std::string& k : held_) up_.insert(k);
  held_.clear();
  for (int b : mouseHeld_) mouseUp_.insert(b);
  mouseHeld_.clear();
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

float Input::GetAxisRaw(std::string_view axis) const {
  auto key = [this](const char* k) { return held_.count(k) != 0; };
  if (axis == "Horizontal") {
    float v = 0;
    if (key("right") || key("d")) v += 1;
    if (key("left") || key("a")) v -= 1;
    return v;
  }
  if (axis == "Vertical") {
    float v = 0;
    if (key("up") || key("w")) v += 1;
    if (key("down") || key("s")) v -= 1;
    return v;
  }
  if (axis == "Mouse ScrollWheel") return wheel_;
  return 0;
}

bool Input::GetButton(std::string_view button) const {
  if (button == "Fire1") return mouseHeld_.count(1) || held_.count("left ctrl");
  if (button == "Space") return held_.count("space") != 0;
  return false;
}

bool Input::GetButtonDown(std::string_view button) const {
  if (button == "Fire1") return mouseDown_.count(1) || down_.count("left ctrl");
  if (button == "Space") return down_.count("space") != 0;
  return false;
}

bool Input::GetButtonUp(std::string_view button) const {
  if (button == "Fire1") return mouseUp_.count(1) || up_.count("left ctrl");
  if (button == "Space") return up_.count("space") != 0;
  return false;
}

bool Input::GetMouseButton(int button) const {
  return mouseHeld_.count(button) != 0;
}
bool Input::GetMouseButtonDown(int button) const {
  return mouseDown_.count(button) != 0;
}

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
