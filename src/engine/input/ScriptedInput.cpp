#include "engine/input/ScriptedInput.hpp"

#include <algorithm>
#include <sstream>

#include "engine/files/FileReader.hpp"

namespace hb {
namespace {

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool Number(const std::string& s, double& v) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> v;
  return !in.fail() && in.eof();
}

// Each reader fills the event of one line from its words ("60 key up Right" is
// {"60", "key", "up", "Right"}) and answers what is wrong with them, or "" when nothing.
using Words = std::vector<std::string>;
using Timed = ScriptedInput::Timed;

std::string ReadKey(const Words& w, Timed& t) {
  // Key names may hold spaces ("Keypad +", "Left Ctrl").
  if (w.size() < 4 || (w[2] != "down" && w[2] != "up"))
    return "expected \"key down NAME\" or \"key up NAME\"";
  t.event.type = w[2] == "down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  for (size_t i = 3; i < w.size(); ++i) t.event.name += (i == 3 ? "" : " ") + w[i];
  return {};
}

std::string ReadTouch(const Words& w, Timed& t) {
  if (w.size() < 4) return "expected \"touch down|move|up|cancel ID [X Y]\"";
  double id = 0, x = 0, y = 0;
  if (!Number(w[3], id)) return "expected a touch id, found \"" + w[3] + "\"";
  const std::string& ph = w[2];
  if (ph == "down" || ph == "move") {
    if (w.size() != 6 || !Number(w[4], x) || !Number(w[5], y))
      return "expected \"touch " + ph + " ID X Y\"";
  } else if ((ph == "up" || ph == "cancel") && (w.size() == 4 || w.size() == 6)) {
    if (w.size() == 6 && (!Number(w[4], x) || !Number(w[5], y)))
      return "expected \"touch " + ph + " ID [X Y]\"";
  } else {
    return "expected touch down, move, up or cancel";
  }
  t.event.type = ph == "down"   ? InputEvent::Type::TouchDown
                 : ph == "move" ? InputEvent::Type::TouchMove
                 : ph == "up"   ? InputEvent::Type::TouchUp
                                : InputEvent::Type::TouchCancel;
  t.event.id = static_cast<int>(id);
  t.event.position = {static_cast<float>(x), static_cast<float>(y)};
  t.canvasPosition = true;
  t.canvasX = x, t.canvasY = y;
  t.event.hasPosition = w.size() == 6;
  return {};
}

std::string ReadMouse(const Words& w, Timed& t) {
  double x = 0, y = 0, b = 1;
  if (w.size() >= 5 && w[2] == "move" && Number(w[3], x) && Number(w[4], y)) {
    t.event.type = InputEvent::Type::MouseMove;
  } else if (w.size() >= 6 && (w[2] == "down" || w[2] == "up") && Number(w[3], b) &&
             Number(w[4], x) && Number(w[5], y)) {
    t.event.type = w[2] == "down" ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
    t.event.id = static_cast<int>(b);
  } else if (w.size() == 4 && w[2] == "wheel" && Number(w[3], x)) {
    t.event.type = InputEvent::Type::MouseWheel;
    t.event.value = static_cast<float>(x);
    x = 0;
  } else {
    return "expected \"mouse move X Y\", \"mouse down|up BUTTON X Y\" or \"mouse wheel N\"";
  }
  t.event.position = {static_cast<float>(x), static_cast<float>(y)};
  t.canvasPosition = true;
  t.canvasX = x, t.canvasY = y;
  return {};
}

std::string ReadPad(const Words& w, Timed& t) {
  double v = 0;
  if (w.size() == 5 && w[2] == "axis" && Number(w[4], v)) {
    t.event.type = InputEvent::Type::PadAxis;
    t.event.name = w[3];
    t.event.value = static_cast<float>(v);
  } else if (w.size() == 4 && w[2] == "axis") {
    return "expected \"pad axis NAME VALUE\"";
  } else if (w.size() == 5 && w[2] == "button" && (w[4] == "down" || w[4] == "up")) {
    t.event.type = w[4] == "down" ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
    t.event.name = w[3];
  } else {
    return "expected \"pad axis NAME VALUE\" or \"pad button NAME down|up\"";
  }
  return {};
}

/// The event after the frame number, by its first word.
std::string ReadEvent(const Words& w, Timed& t) {
  const std::string& kind = w[1];
  if (kind == "key") return ReadKey(w, t);
  if (kind == "touch") return ReadTouch(w, t);
  if (kind == "mouse") return ReadMouse(w, t);
  if (kind == "pad") return ReadPad(w, t);
  if (kind == "focus" && w.size() == 3 && (w[2] == "lost" || w[2] == "gained")) {
    t.event.type = w[2] == "lost" ? InputEvent::Type::FocusLost : InputEvent::Type::FocusGained;
  } else if (kind == "background" && w.size() == 2) {
    t.event.type = InputEvent::Type::Background;
  } else if (kind == "quit" && w.size() == 2) {
    t.event.type = InputEvent::Type::Quit;
  } else {
    return "unknown event \"" + kind + "\" (key, touch, mouse, pad, focus, background, quit)";
  }
  return {};
}

}  // namespace

bool ScriptedInput::Load(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!FileReader::Read(file, text, error)) {
    error += " (the input script)";
    return false;
  }
  return Parse(text, file.string(), error);
}

bool ScriptedInput::Parse(const std::string& text, const std::string& fileName,
                          std::string& error) {
  events_.clear();
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    Words w = SplitWords(line);
    if (w.empty()) continue;
    double frame = 0;
    std::string problem;
    if (!Number(w[0], frame) || frame < 0 || frame != static_cast<int64_t>(frame))
      problem = "expected a frame number, found \"" + w[0] + "\"";
    else if (w.size() < 2)
      problem = "expected an event after the frame number";
    Timed t{};
    if (problem.empty()) {
      t.frame = static_cast<int64_t>(frame);
      problem = ReadEvent(w, t);
    }
    if (!problem.empty()) {
      error = fileName + ":" + std::to_string(lineNo) + ": " + problem;
      return false;
    }
    events_.push_back(std::move(t));
  }
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Timed& a, const Timed& b) { return a.frame < b.frame; });
  return true;
}

std::vector<InputEvent> ScriptedInput::EventsFor(int64_t frame, float screenWidth,
                                                 float screenHeight) const {
  std::vector<InputEvent> out;
  auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                             [](const Timed& t, int64_t f) { return t.frame < f; });
  // Canvas positions are in the 1920 x 1080 reference space, y down like the screen; scaled in
  // double, so a position the recorder wrote from a screen of this size comes back exactly.
  const double sx = screenWidth / kCanvasWidth, sy = screenHeight / kCanvasHeight;
  for (; it != events_.end() && it->frame == frame; ++it) {
    InputEvent e = it->event;
    if (it->canvasPosition)
      e.position = {static_cast<float>(it->canvasX * sx), static_cast<float>(it->canvasY * sy)};
    out.push_back(e);
  }
  return out;
}

}  // namespace hb
