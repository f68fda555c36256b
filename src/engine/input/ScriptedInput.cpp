/*
 * Reads a text script of input events, one per line, and hands them out frame by frame. Load
 * fetches the text and Parse cuts each line into words, which ReadEvent passes on by kind; the
 * readers return an empty string on success and the complaint otherwise. Parse sorts the accepted
 * events by frame as its last step, and EventsFor needs that order for its binary search.
 * Positions stay in canvas units until EventsFor scales them to the screen it is given.
 */
#include "engine/input/ScriptedInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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

// Accepts the word only when all of it is one finite number: "12x" stops before the end and
// "1e400" overflows, so both fail. The classic locale keeps the decimal point a point whatever the
// global locale is.
bool Number(const std::string& s, double& v) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> v;
  return !in.fail() && in.eof() && std::isfinite(v);
}

/// A word as it may be shown in a message: printable ASCII as it is, every other byte as \xNN,
/// so a script of binary junk never writes raw bytes to the terminal.
std::string Shown(const std::string& word) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned so that one above 0x7F cannot give a negative index. Byte 0x1B
  // comes out as \x1B, its halves 1 and 11 indexing kHex. The backslash is escaped too, so a \x in
  // the output always stems from an escape.
  for (unsigned char c : word) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Far past any screen, yet well inside what a float and an int hold.
constexpr double kMaxPosition = 100000;
// Up to here a double holds whole numbers exactly, and the cast to int64_t fits.
constexpr double kMaxFrame = 1e12;
constexpr double kMaxTouchId = 2147483647;

/// Reads a canvas position "X Y"; "" or what is wrong.
std::string Position(const std::string& xs, const std::string& ys, double& x, double& y) {
  if (!Number(xs, x) || !Number(ys, y))
    return "expected a position X Y, found \"" + Shown(xs) + " " + Shown(ys) + "\"";
  if (std::abs(x) > kMaxPosition || std::abs(y) > kMaxPosition)
    return "the position \"" + Shown(xs) + " " + Shown(ys) +
           "\" is out of range (-100000 to 100000)";
  return {};
}

/// "a, b, c" from SDL's own names of the game controller's axes or buttons.
template <class Name>
std::string NameList(int count, Name name) {
  std::string out;
  for (int i = 0; i < count; ++i)
    if (const char* n = name(i)) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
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
  // Joins the words again with single spaces, so "60 key down Keypad +" names the key "Keypad +".
  // It appends, relying on Parse to hand over a fresh Timed for each line.
  for (size_t i = 3; i < w.size(); ++i) t.event.name += (i == 3 ? "" : " ") + w[i];
  if (SDL_GetKeyFromName(t.event.name.c_str()) == SDLK_UNKNOWN)
    return "unknown key \"" + Shown(t.event.name) +
           "\" (SDL key names: \"Right\", \"A\", \"Space\", \"0\", \"Keypad +\", \"Left Ctrl\", "
           "\"F1\"...)";
  return {};
}

std::string ReadTouch(const Words& w, Timed& t) {
  if (w.size() < 4) return "expected \"touch down|move|up|cancel ID [X Y]\"";
  double id = 0, x = 0, y = 0;
  // Tested as a double before the cast to int below, so "1.5" or a number too large is refused
  // rather than cut down. Refusing negatives also keeps scripts clear of -1, the id Input gives
  // the mouse's touch.
  if (!Number(w[3], id) || id < 0 || id > kMaxTouchId || id != std::floor(id))
    return "expected a touch id (a whole number from 0 to 2147483647), found \"" + Shown(w[3]) +
           "\"";
  const std::string& ph = w[2];
  // down and move need a position, while up and cancel may go without. Five words never pass,
  // since that would be an X without a Y.
  if (ph == "down" || ph == "move") {
    if (w.size() != 6) return "expected \"touch " + ph + " ID X Y\"";
  } else if ((ph == "up" || ph == "cancel") && (w.size() == 4 || w.size() == 6)) {
  } else {
    return "expected touch down, move, up or cancel";
  }
  if (w.size() == 6)
    if (std::string p = Position(w[4], w[5], x, y); !p.empty()) return p;
  t.event.type = ph == "down"   ? InputEvent::Type::TouchDown
                 : ph == "move" ? InputEvent::Type::TouchMove
                 : ph == "up"   ? InputEvent::Type::TouchUp
                                : InputEvent::Type::TouchCancel;
  t.event.id = static_cast<int>(id);
  t.event.position = {static_cast<float>(x), static_cast<float>(y)};
  t.canvasPosition = true;
  // The doubles are kept beside the float position because EventsFor scales from them; rounding to
  // float first could shift the replayed pixel.
  t.canvasX = x, t.canvasY = y;
  // "90 touch up 1" leaves this false, and Input then ends the touch where it last was.
  t.event.hasPosition = w.size() == 6;
  return {};
}

std::string ReadMouse(const Words& w, Timed& t) {
  double x = 0, y = 0, b = 1;
  if (w.size() == 5 && w[2] == "move") {
    if (std::string p = Position(w[3], w[4], x, y); !p.empty()) return p;
    t.event.type = InputEvent::Type::MouseMove;
  } else if (w.size() == 6 && (w[2] == "down" || w[2] == "up")) {
    if (!Number(w[3], b) || b < 1 || b > 5 || b != std::floor(b))
      return "expected a mouse button (1 left, 2 middle, 3 right, 4 and 5 the side ones), "
             "found \"" +
             Shown(w[3]) + "\"";
    if (std::string p = Position(w[4], w[5], x, y); !p.empty()) return p;
    t.event.type = w[2] == "down" ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
    t.event.id = static_cast<int>(b);
  } else if (w.size() == 4 && w[2] == "wheel") {
    if (!Number(w[3], x) || std::abs(x) > 1000)
      return "expected wheel steps from -1000 to 1000, found \"" + Shown(w[3]) + "\"";
    t.event.type = InputEvent::Type::MouseWheel;
    t.event.value = static_cast<float>(x);
    // x held the wheel steps; it is reset so that they do not become a position below.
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
  if (w.size() == 5 && w[2] == "axis") {
    // Names are checked while loading, so a misspelt axis stops the script with a list of the
    // known ones instead of passing unnoticed.
    if (SDL_GameControllerGetAxisFromString(w[3].c_str()) == SDL_CONTROLLER_AXIS_INVALID)
      return "unknown pad axis \"" + Shown(w[3]) + "\" (known: " +
             NameList(SDL_CONTROLLER_AXIS_MAX,
                      [](int i) {
                        return SDL_GameControllerGetStringForAxis(
                            static_cast<SDL_GameControllerAxis>(i));
                      }) +
             ")";
    if (!Number(w[4], v) || v < -1 || v > 1)
      return "expected an axis value from -1 to 1, found \"" + Shown(w[4]) + "\"";
    t.event.type = InputEvent::Type::PadAxis;
    t.event.name = w[3];
    t.event.value = static_cast<float>(v);
  } else if (w.size() == 4 && w[2] == "axis") {
    return "expected \"pad axis NAME VALUE\"";
  } else if (w.size() == 5 && w[2] == "button" && (w[4] == "down" || w[4] == "up")) {
    if (SDL_GameControllerGetButtonFromString(w[3].c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
      return "unknown pad button \"" + Shown(w[3]) + "\" (known: " +
             NameList(SDL_CONTROLLER_BUTTON_MAX,
                      [](int i) {
                        return SDL_GameControllerGetStringForButton(
                            static_cast<SDL_GameControllerButton>(i));
                      }) +
             ")";
    t.event.type = w[4] == "down" ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
    t.event.name = w[3];
  } else {
    return "expected \"pad axis NAME VALUE\" or \"pad button NAME down|up\"";
  }
  return {};
}

/// The event after the frame number, by its first word.
std::string ReadEvent(const Words& w, Timed& t) {
  // Parse calls this only with at least two words, so w[1] exists; word counts beyond that are
  // checked for each kind.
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
    return "unknown event \"" + Shown(kind) +
           "\" (key, touch, mouse, pad, focus, background, quit)";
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
  // A new script replaces the old one instead of adding to it. EventsFor is for use after this has
  // returned true, as the sorting comes last.
  events_.clear();
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so the number in a message matches the file.
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    Words w = SplitWords(line);
    if (w.empty()) continue;
    double frame = 0;
    std::string problem;
    if (!Number(w[0], frame) || frame < 0 || frame > kMaxFrame || frame != std::floor(frame))
      problem = "expected a frame number (a whole number from 0), found \"" + Shown(w[0]) + "\"";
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
  // Lines may come in any frame order. The sort is stable so that events of one frame keep their
  // file order, and a down written before its up is replayed that way.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Timed& a, const Timed& b) { return a.frame < b.frame; });
  return true;
}

std::vector<InputEvent> ScriptedInput::EventsFor(int64_t frame, float screenWidth,
                                                 float screenHeight) const {
  std::vector<InputEvent> out;
  // With events at frames 5, 5 and 8, frame 5 gives two; frame 6 lands on the 8, and the loop
  // stops at once with an empty result.
  auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                             [](const Timed& t, int64_t f) { return t.frame < f; });
  // Canvas positions are in the 1920 x 1080 reference space, y down like the screen; scaled in
  // double, so a position the recorder wrote from a screen of this size comes back exactly.
  const double sx = screenWidth / kCanvasWidth, sy = screenHeight / kCanvasHeight;
  for (; it != events_.end() && it->frame == frame; ++it) {
    // A copy is scaled, so the same frame can be asked for again or at another screen size. On a
    // 1280 x 720 screen, canvas (960, 540) becomes (640, 360).
    InputEvent e = it->event;
    if (it->canvasPosition)
      e.position = {static_cast<float>(it->canvasX * sx), static_cast<float>(it->canvasY * sy)};
    out.push_back(e);
  }
  return out;
}

}  // namespace hb
