#include "engine/input/InputRecorder.hpp"

#include <charconv>
#include <fstream>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/input/ScriptedInput.hpp"

namespace hb {
namespace {

/// The shortest text that reads back as exactly this number.
template <class T>
std::string Number(T v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

/// A screen coordinate in the reference space: the shortest text whose replay on this screen,
/// scaled in double as ScriptedInput does, gives back exactly the same float.
std::string Coordinate(float screen, double toCanvas, double toScreen) {
  const double canvas = static_cast<double>(screen) * toCanvas;
  // Mostly a float's few digits do ("300.5" rather than "300.50000000000006").
  std::string brief = Number(static_cast<float>(canvas));
  double back = 0;
  std::from_chars(brief.data(), brief.data() + brief.size(), back);
  if (static_cast<float>(back * toScreen) == screen) return brief;
  return Number(canvas);
}

/// A name the reader gets back as it was: one word (or, for keys, words with single spaces),
/// and no '#', which starts a comment.
bool Writable(const std::string& name, bool spaces) {
  if (name.empty() || name.find_first_of("#\t\r\n") != std::string::npos) return false;
  if (!spaces) return name.find(' ') == std::string::npos;
  return name.front() != ' ' && name.back() != ' ' && name.find("  ") == std::string::npos;
}

}  // namespace

std::string InputRecorder::Line(int64_t frame, const InputEvent& e, Vec2 screenSize) {
  using T = InputEvent::Type;
  // Into the reference space; the reader keeps the number in double and the replay turns it
  // back on the same screen size to the same float.
  const double w = screenSize.x > 0 ? screenSize.x : ScriptedInput::kCanvasWidth;
  const double h = screenSize.y > 0 ? screenSize.y : ScriptedInput::kCanvasHeight;
  auto at = [&](Vec2 p) {
    return " " + Coordinate(p.x, ScriptedInput::kCanvasWidth / w, w / ScriptedInput::kCanvasWidth) +
           " " +
           Coordinate(p.y, ScriptedInput::kCanvasHeight / h, h / ScriptedInput::kCanvasHeight);
  };
  std::string out = std::to_string(frame) + " ";
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      if (!Writable(e.name, true)) return {};
      return out + (e.type == T::KeyDown ? "key down " : "key up ") + e.name;
    case T::TouchDown:
      return out + "touch down " + std::to_string(e.id) + at(e.position);
    case T::TouchMove:
      return out + "touch move " + std::to_string(e.id) + at(e.position);
    case T::TouchUp:
    case T::TouchCancel:
      out += (e.type == T::TouchUp ? "touch up " : "touch cancel ") + std::to_string(e.id);
      return e.hasPosition ? out + at(e.position) : out;
    case T::MouseMove:
      return out + "mouse move" + at(e.position);
    case T::MouseDown:
    case T::MouseUp:
      return out + (e.type == T::MouseDown ? "mouse down " : "mouse up ") + std::to_string(e.id) +
             at(e.position);
    case T::MouseWheel:
      return out + "mouse wheel " + Number(e.value);
    case T::PadAxis:
      if (!Writable(e.name, false)) return {};
      return out + "pad axis " + e.name + " " + Number(e.value);
    case T::PadButtonDown:
    case T::PadButtonUp:
      if (!Writable(e.name, false)) return {};
      return out + "pad button " + e.name + (e.type == T::PadButtonDown ? " down" : " up");
    case T::FocusLost:
      return out + "focus lost";
    case T::FocusGained:
      return out + "focus gained";
    case T::Background:
      return out + "background";
    case T::Quit:
      return out + "quit";
  }
  return {};
}

void InputRecorder::Add(const InputEvent& e, Vec2 screenSize) {
  std::string line = Line(frame_, e, screenSize);
  if (line.empty()) {
    // The game reads no such key; a line the reader refuses would lose the whole recording.
    ++skipped_;
    Log::WarnOnce("record:" + e.name, "--record: \"", e.name, "\" cannot be written; left out");
    return;
  }
  text_ += line;
  text_ += '\n';
}

bool InputRecorder::CanWrite(const std::filesystem::path& file, std::string& error) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  bool ok = static_cast<bool>(std::ofstream(temp, std::ios::binary | std::ios::trunc));
  std::error_code ignored;
  std::filesystem::remove(temp, ignored);
  if (!ok) error = "cannot write the recording " + temp.string();
  return ok;
}

bool InputRecorder::Save(const std::filesystem::path& file, const std::string& header,
                         std::string& error) const {
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    size_t from = 0;
    while (out && from < header.size()) {
      size_t end = header.find('\n', from);
      if (end == std::string::npos) end = header.size();
      out << "# " << header.substr(from, end - from) << '\n';
      from = end + 1;
    }
    out << text_;
    out.close();  // a failed close can mean lost data
    if (out.fail()) {
      error = "cannot write the recording " + temp.string();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    error = "cannot rename " + temp.string() + " to " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace hb
