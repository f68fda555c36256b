/*
 * Turns an animation controller's JSON into an AnimatorController that an Animator can play, and
 * refuses the whole document at the first entry it can't accept. Parse drives the work:
 * parameters, then clips, then states, then transitions, with a small parser per kind of entry and
 * shared helpers that check and convert single values. Names are resolved to indices as they are
 * read, so each section needs those it refers to in place already, and the vectors must keep their
 * order afterwards. Problems travel as exceptions that carry the entry's place, and Parse turns
 * them into an error text and a null result. The two Find methods serve both the parsing and the
 * Animator's look-ups by name.
 */
#include "engine/render/AnimatorController.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/data/AssetCatalog.hpp"

namespace hb {
namespace {

// A frame range longer than this is a typo ("walk_0..50000"), not an animation.
constexpr int kMaxRangeFrames = 1000;

// ParseCurve accepts exactly these names, and ApplyCurve in Animator.cpp compares against the same
// strings. A name added only here would parse, then fall into ApplyCurve's sprite branch and
// change nothing.
constexpr std::string_view kProperties[] = {"color.r",    "color.g",    "color.b", "color.a",
                                            "position.x", "position.y", "scale.x", "scale.y",
                                            "rotation",   "active",     "enabled", "alpha"};

/// Stops the parse with "entry: problem"; Parse puts the file name in front.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
  throw std::runtime_error(where.empty() ? problem : where + ": " + problem);
}

std::string Quote(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Builds the same "place: problem" shape as Fail, so the file name Parse adds reads as one more
// level in front of the entry.
std::string Join(const std::string& where, const std::string& entry) {
  return where.empty() ? entry : where + ": " + entry;
}

/// Rejects keys the format does not know, so a typo ("lop") is an error, not a silent default.
void CheckKeys(const Json& obj, std::initializer_list<std::string_view> known,
               const std::string& where) {
  // The object test has to come first, because key() is only valid on an iterator over an object.
  // It also lets callers look up members right after this call.
  if (!obj.is_object()) Fail(where, "must be a JSON object");
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) == known.end())
      Fail(where, "unknown key " + Quote(it.key()));
  }
}

float Number(const Json& j, const std::string& where, const std::string& what) {
  if (!j.is_number()) Fail(where, what + " must be a number");
  double d = j.get<double>();
  // The range is tested on the double, before narrowing: 1e39 is a finite double but lies beyond
  // the largest float, and casting it would be undefined.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    Fail(where, what + " must be a finite number");
  return static_cast<float>(d);
}

float NonNegative(const Json& j, const std::string& where, const std::string& what) {
  float v = Number(j, where, what);
  if (v < 0) Fail(where, what + " must be 0 or more");
  return v;
}

float Positive(const Json& j, const std::string& where, const std::string& what) {
  float v = Number(j, where, what);
  // The test is on the converted float, so a tiny value such as 1e-50, which becomes 0 as a float,
  // is refused too. ParseClip relies on this when it divides by fps.
  if (v <= 0) Fail(where, what + " must be more than 0");
  return v;
}

int WholeNumber(const Json& j, const std::string& where, const std::string& what) {
  if (j.is_number()) {
    // Going through double lets 3.0 pass as well as 3, while 3.5 fails. The range is checked
    // before the cast, since converting an out-of-range double to int is undefined. Whatever
    // doesn't return here ends in the one Fail below.
    double d = j.get<double>();
    if (std::nearbyint(d) == d && d >= std::numeric_limits<int>::min() &&
        d <= std::numeric_limits<int>::max())
      return static_cast<int>(d);
  }
  Fail(where, what + " must be a whole number");
}

bool Boolean(const Json& j, const std::string& where, const std::string& what) {
  if (!j.is_boolean()) Fail(where, what + " must be true or false");
  return j.get<bool>();
}

// The reference points into the Json value itself, so it's good only while that document lives and
// stays unchanged.
const std::string& Text(const Json& j, const std::string& where, const std::string& what) {
  if (!j.is_string()) Fail(where, what + " must be a text");
  return j.get_ref<const std::string&>();
}

bool Digits(const std::string& s, int& out) {
  // Only plain digits pass; from_chars alone would also take a minus sign. A number too large for
  // an int, such as 99999999999, is refused by the error code below.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

/// "walk_0..5" names walk_0 to walk_5 ("walk_5..0" plays them backwards); a leading zero keeps
/// the width, so "tile_00..12" gives tile_00 ... tile_12. A name without ".." is one frame.
void ExpandFrames(const std::string& text, const std::string& where,
                  std::vector<std::string>& out) {
  if (text.empty()) Fail(where, "a frame name is empty");
  size_t dots = text.find("..");
  if (dots == std::string::npos) {
    out.push_back(text);
    return;
  }
  std::string left = text.substr(0, dots), right = text.substr(dots + 2);
  // The start number is the run of digits at the end of the left part. For "tile2_00..12" the last
  // non-digit is the underscore at index 5, so the prefix is "tile2_" and the number "00"; the 2
  // stays in the prefix. The right part must be digits alone, so "walk_0..walk_5" is refused.
  size_t lastLetter = left.find_last_not_of("0123456789");
  size_t split = lastLetter == std::string::npos ? 0 : lastLetter + 1;
  std::string prefix = left.substr(0, split), first = left.substr(split);
  int a = 0, b = 0;
  if (!Digits(first, a) || !Digits(right, b))
    Fail(where, "frames " + Quote(text) + ": expected a range such as \"walk_0..5\"");
  // Neither end can be negative, so the subtraction can't overflow. Both ends count as frames:
  // 0..999 differs by 999 and gives the 1000 frames allowed, while 0..1000 is refused.
  if (std::abs(b - a) >= kMaxRangeFrames)
    Fail(where,
         "frames " + Quote(text) + ": more than " + std::to_string(kMaxRangeFrames) + " frames");
  // Only the left end sets the width: "tile_08..10" has width 2 and gives tile_08, tile_09,
  // tile_10. A lone "0" is no leading zero, so "walk_0..10" is not padded.
  size_t width = first.size() > 1 && first[0] == '0' ? first.size() : 0;
  int step = b >= a ? 1 : -1;
  // The end is tested after the push, so it is included in either direction, and equal ends give
  // one frame.
  for (int i = a;; i += step) {
    std::string n = std::to_string(i);
    if (n.size() < width) n.insert(0, width - n.size(), '0');
    out.push_back(prefix + n);
    if (i == b) break;
  }
}

// A parameter is written either as a bare type, "speed": "float", or as an object with a type and
// an optional default. Both forms end up in the type pointer, so the kind is decided in one place.
AnimParam ParseParam(const std::string& name, const Json& j) {
  std::string where = "parameter " + Quote(name);
  if (name.empty()) Fail("parameters", "a parameter has no name");
  AnimParam p;
  p.name = name;
  const Json* type = &j;
  const Json* def = nullptr;
  if (j.is_object()) {
    CheckKeys(j, {"type", "default"}, where);
    if (!j.contains("type")) Fail(where, "needs a \"type\"");
    type = &j["type"];
    if (j.contains("default")) def = &j["default"];
  }
  const std::string& kind = Text(*type, where, "the type");
  if (kind == "bool")
    p.kind = AnimParamKind::Bool;
  else if (kind == "int")
    p.kind = AnimParamKind::Int;
  else if (kind == "float")
    p.kind = AnimParamKind::Float;
  else if (kind == "trigger")
    p.kind = AnimParamKind::Trigger;
  else
    Fail(where, "unknown type " + Quote(kind) + " (expected bool, int, float or trigger)");
  if (def) {
    switch (p.kind) {
      case AnimParamKind::Bool:
        // An Animator copies defaultValue into a float whatever the kind, so a bool becomes 1 or
        // 0, the same values SetBool stores.
        p.defaultValue = Boolean(*def, where, "the default") ? 1.0f : 0.0f;
        break;
      case AnimParamKind::Int: {
        // The check below widens to double before taking the absolute value, because the lowest
        // int has no positive counterpart in an int.
        int v = WholeNumber(*def, where, "the default");
        // Values are kept as floats, which hold every whole number up to 2^24 exactly.
        if (std::abs(static_cast<double>(v)) > 16777216.0)
          Fail(where, "the default must lie within -16777216..16777216");
        p.defaultValue = static_cast<float>(v);
        break;
      }
      case AnimParamKind::Float:
        p.defaultValue = Number(*def, where, "the default");
        break;
      case AnimParamKind::Trigger:
        Fail(where, "a trigger has no default (it starts unset)");
    }
  }
  return p;
}

AnimationCurve ParseCurve(const Json& j, const std::string& where) {
  CheckKeys(j, {"path", "property", "keys"}, where);
  AnimationCurve c;
  if (j.contains("path")) c.path = Text(j["path"], where, "path");
  if (!j.contains("property")) Fail(where, "needs a \"property\"");
  c.property = Text(j["property"], where, "property");
  if (std::find(std::begin(kProperties), std::end(kProperties), c.property) ==
      std::end(kProperties))
    Fail(where, "unknown property " + Quote(c.property) +
                    " (expected color.r/g/b/a, position.x/y, scale.x/y, rotation, active, "
                    "enabled or alpha)");
  // At least one key is required, not just preferred: ParseClip reads the last key's time without
  // testing for an empty list.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    Fail(where, "needs \"keys\": a list of [time, value] pairs");
  for (const Json& k : j["keys"]) {
    if (!k.is_array() || k.size() != 2) Fail(where, "each key must be a [time, value] pair");
    float t = NonNegative(k[0], where, "a key time");
    float v = Number(k[1], where, "a key value");
    // Equal times are allowed, as they make a step: with keys [0, 1], [0.5, 1], [0.5, 0] the curve
    // holds 1 until 0.5 and is 0 from there on. Evaluate's binary search needs the order.
    if (!c.keys.empty() && t < c.keys.back().first) Fail(where, "keys must be in time order");
    c.keys.emplace_back(t, v);
  }
  return c;
}

AnimationEvent ParseEvent(const Json& j, const std::string& where) {
  CheckKeys(j, {"time", "function", "int", "float", "string"}, where);
  AnimationEvent e;
  if (!j.contains("time")) Fail(where, "needs a \"time\"");
  e.time = NonNegative(j["time"], where, "time");
  if (!j.contains("function")) Fail(where, "needs a \"function\"");
  e.function = Text(j["function"], where, "function");
  if (e.function.empty()) Fail(where, "function is empty");
  // Each contains() counts as 0 or 1, so the sum tells how many arguments were given. With none,
  // arg keeps its default.
  int args = int(j.contains("int")) + int(j.contains("float")) + int(j.contains("string"));
  if (args > 1) Fail(where, "takes at most one of \"int\", \"float\" and \"string\"");
  if (j.contains("int")) e.arg = WholeNumber(j["int"], where, "int");
  if (j.contains("float")) e.arg = Number(j["float"], where, "float");
  if (j.contains("string")) e.arg = Text(j["string"], where, "string");
  return e;
}

AnimationClip ParseClip(const std::string& name, const Json& j, AssetCatalog& assets) {
  std::string where = "clip " + Quote(name);
  if (name.empty()) Fail("clips", "a clip has no name");
  CheckKeys(j, {"frames", "fps", "loop", "length", "curves", "events"}, where);
  AnimationClip clip;
  clip.name = name;
  if (j.contains("fps")) clip.fps = Positive(j["fps"], where, "fps");
  if (j.contains("loop")) clip.loop = Boolean(j["loop"], where, "loop");
  // A single text and a list go through the same expansion, so a list may mix plain names and
  // ranges, and the frames play in the order written.
  if (j.contains("frames")) {
    const Json& f = j["frames"];
    std::vector<std::string> names;
    if (f.is_string()) {
      ExpandFrames(f.get<std::string>(), where, names);
    } else if (f.is_array()) {
      for (const Json& n : f) ExpandFrames(Text(n, where, "each frame"), where, names);
    } else {
      Fail(where, "frames must be a list of sprite names or a range such as \"walk_0..5\"");
    }
    for (const std::string& n : names) clip.frames.push_back(assets.GetSprite(n));
  }
  // Six frames at 12 fps last 0.5 seconds. fps must have been read by now. An explicit "length"
  // replaces this figure, but later curve keys and events can still extend it.
  float length = clip.frames.empty() ? 0.0f : static_cast<float>(clip.frames.size()) / clip.fps;
  if (j.contains("length")) length = Positive(j["length"], where, "length");
  if (j.contains("curves")) {
    if (!j["curves"].is_array()) Fail(where, "curves must be a list");
    int i = 0;
    for (const Json& c : j["curves"]) {
      clip.curves.push_back(ParseCurve(c, where + ": curve " + std::to_string(++i)));
      // Keys are in time order, so the last one is the latest. A clip of 0.5 seconds with a key at
      // 0.8 becomes 0.8 long; otherwise playback would end or loop before reaching that key.
      length = std::max(length, clip.curves.back().keys.back().first);
    }
  }
  // Events may be listed in any order, unlike curve keys, and are sorted below. FireEvents walks
  // them front to back and, if the animator is disabled midway, resumes from the time of the last
  // one sent, which only works on a sorted list. The length is stretched to the latest event so
  // that it can be reached.
  if (j.contains("events")) {
    if (!j["events"].is_array()) Fail(where, "events must be a list");
    int i = 0;
    for (const Json& e : j["events"]) {
      clip.events.push_back(ParseEvent(e, where + ": event " + std::to_string(++i)));
      length = std::max(length, clip.events.back().time);
    }
    // Events at the same time keep their file order.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  // fps may be positive and still too small: one frame at 1e-40 fps would last 1e40 seconds, which
  // is infinity as a float.
  if (!std::isfinite(length)) Fail(where, "fps is too small for its frames");
  clip.length = length;
  return clip;
}

AnimCondition ParseCondition(const AnimatorController& c, const Json& j, const std::string& where) {
  if (!j.is_array() || j.empty() || j.size() > 3 || !j[0].is_string())
    Fail(where,
         "must be a list such as [\"trigger\"], [\"bool\", \"true\"] or [\"speed\", \">\", 0.5]");
  const std::string& name = j[0].get_ref<const std::string&>();
  AnimCondition cond;
  // The condition keeps the index, not the name, and Tick uses it for both the parameter and its
  // live value.
  cond.param = c.FindParam(name);
  if (cond.param < 0) Fail(where, "unknown parameter " + Quote(name));
  switch (c.params[static_cast<size_t>(cond.param)].kind) {
    case AnimParamKind::Trigger:
      if (j.size() != 1) Fail(where, Quote(name) + " is a trigger: write [" + Quote(name) + "]");
      cond.mode = AnimCondition::Mode::If;
      break;
    case AnimParamKind::Bool: {
      // The value may be a JSON true or false or the same word as text.
      bool ok = j.size() == 2;
      bool value = false;
      if (ok && j[1].is_boolean())
        value = j[1].get<bool>();
      else if (ok && j[1] == "true")
        value = true;
      else if (ok && j[1] == "false")
        value = false;
      else
        ok = false;
      if (!ok)
        Fail(where, Quote(name) + " is a bool: write [" + Quote(name) + ", \"true\"] or [" +
                        Quote(name) + ", \"false\"]");
      // No threshold is needed here, as Holds compares a bool with 0. A trigger uses If as well,
      // but there Holds reads the trigger flag instead of the number.
      cond.mode = value ? AnimCondition::Mode::If : AnimCondition::Mode::IfNot;
      break;
    }
    case AnimParamKind::Int:
    case AnimParamKind::Float: {
      std::string op = j.size() == 3 && j[1].is_string() ? j[1].get<std::string>() : "";
      if (op == ">")
        cond.mode = AnimCondition::Mode::Greater;
      else if (op == "<")
        cond.mode = AnimCondition::Mode::Less;
      else if (op == "==")
        cond.mode = AnimCondition::Mode::Equals;
      else if (op == "!=")
        cond.mode = AnimCondition::Mode::NotEqual;
      else
        Fail(where, Quote(name) + " is a number: write [" + Quote(name) +
                        ", \">\", 0.5] (or \"<\", \"==\", \"!=\")");
      // An operator is only recognised in a list of three, so the third element is sure to exist
      // here.
      cond.threshold = Number(j[2], where, "the threshold");
      break;
    }
  }
  return cond;
}

AnimTransition ParseTransition(const AnimatorController& c, const Json& j, int index) {
  std::string where = "transition " + std::to_string(index);
  // This runs before CheckKeys, so it tests the types itself; a malformed entry is then reported
  // by its number alone, a readable one as "transition 3 (Idle -> Run)".
  if (j.is_object() && j.contains("from") && j["from"].is_string() && j.contains("to") &&
      j["to"].is_string())
    where += " (" + j["from"].get<std::string>() + " -> " + j["to"].get<std::string>() + ")";
  CheckKeys(j, {"from", "to", "when", "exitTime", "canTransitionToSelf"}, where);
  AnimTransition t;
  if (!j.contains("from")) Fail(where, "needs \"from\" (a state or \"Any\")");
  const std::string& from = Text(j["from"], where, "from");
  // "Any" leaves from at its default, and Tick takes -1 as any state. Parse refuses a state called
  // "Any", so the word can't be ambiguous.
  if (from != "Any") {
    t.from = c.FindState(from);
    if (t.from < 0) Fail(where, "unknown state " + Quote(from));
  }
  if (!j.contains("to")) Fail(where, "needs \"to\"");
  const std::string& to = Text(j["to"], where, "to");
  t.to = c.FindState(to);
  if (t.to < 0) Fail(where, "unknown state " + Quote(to));
  if (j.contains("when")) {
    if (!j["when"].is_array()) Fail(where, "when must be a list of conditions");
    int i = 0;
    for (const Json& cond : j["when"])
      t.conditions.push_back(ParseCondition(c, cond, where + ": condition " + std::to_string(++i)));
  }
  if (j.contains("exitTime")) {
    // The exit time is measured in clip lengths, not seconds: 0.8 on a 0.5 second clip lets the
    // transition fire once about 0.4 seconds have played. Values above 1 wait for further passes
    // of a looping clip.
    t.hasExitTime = true;
    t.exitTime = NonNegative(j["exitTime"], where, "exitTime");
  }
  if (j.contains("canTransitionToSelf"))
    t.canTransitionToSelf = Boolean(j["canTransitionToSelf"], where, "canTransitionToSelf");
  if (t.conditions.empty() && !t.hasExitTime)
    Fail(where,
         "needs conditions (\"when\") or an \"exitTime\"; without either it fires on "
         "every tick");
  return t;
}

}  // namespace

// The file argument only supplies the controller's name and the start of error messages; the
// content comes from json. On failure the result is null and error is set, and the half-built
// controller is released. On success error is left untouched.
std::unique_ptr<AnimatorController> AnimatorController::Parse(const Json& json,
                                                              const std::string& file,
                                                              AssetCatalog& assets,
                                                              std::string& error) {
  auto c = std::make_unique<AnimatorController>();
  c->name = std::filesystem::path(file).stem().string();
  try {
    if (!json.is_object()) Fail("", "a controller must be a JSON object");
    CheckKeys(json, {"parameters", "clips", "states", "default", "transitions"}, "");
    // Sections are read in the order they refer to each other, whatever the file's order.
    if (json.contains("parameters")) {
      if (!json["parameters"].is_object())
        Fail("parameters", "must be an object of name: type (bool, int, float or trigger)");
      for (auto it = json["parameters"].begin(); it != json["parameters"].end(); ++it)
        c->params.push_back(ParseParam(it.key(), it.value()));
    }
    std::vector<std::string> clipNames;
    if (json.contains("clips")) {
      if (!json["clips"].is_object()) Fail("clips", "must be an object of name: clip");
      for (auto it = json["clips"].begin(); it != json["clips"].end(); ++it)
        c->clips.push_back(ParseClip(it.key(), it.value(), assets));
    }
    if (!json.contains("states") || !json["states"].is_object() || json["states"].empty())
      Fail("states", "a controller needs at least one state (an object of name: state)");
    for (auto it = json["states"].begin(); it != json["states"].end(); ++it) {
      std::string where = "state " + Quote(it.key());
      if (it.key().empty()) Fail("states", "a state has no name");
      if (it.key() == "Any") Fail(where, "\"Any\" is kept for transitions from any state");
      CheckKeys(it.value(), {"clip", "speed"}, where);
      AnimState s;
      s.name = it.key();
      if (it.value().contains("clip")) {
        const std::string& clip = Text(it.value()["clip"], where, "clip");
        // The state stores the clip's position in the list, which is why clips are read before
        // states and must not be reordered later.
        auto found = std::find_if(c->clips.begin(), c->clips.end(),
                                  [&](const AnimationClip& k) { return k.name == clip; });
        if (found == c->clips.end()) Fail(where, "unknown clip " + Quote(clip));
        s.clip = static_cast<int>(found - c->clips.begin());
      }
      // A speed of 0 is allowed and holds the state at its start, because Tick multiplies the
      // frame time by it.
      if (it.value().contains("speed")) s.speed = NonNegative(it.value()["speed"], where, "speed");
      c->states.push_back(std::move(s));
    }
    // With no "default" the first state yielded by the object's iteration is used; there is at
    // least one, as checked above.
    c->defaultState = 0;
    if (json.contains("default")) {
      const std::string& def = Text(json["default"], "default", "the default state");
      c->defaultState = c->FindState(def);
      if (c->defaultState < 0) Fail("default", "unknown state " + Quote(def));
    }
    // This is a list because order matters: among the transitions of one state, or of "Any", Tick
    // fires the first that holds. It comes last since its entries refer to states and parameters.
    if (json.contains("transitions")) {
      if (!json["transitions"].is_array()) Fail("transitions", "must be a list");
      int i = 0;
      for (const Json& t : json["transitions"])
        c->transitions.push_back(ParseTransition(*c, t, ++i));
    }
  } catch (const std::exception& e) {
    // Catching the base class also covers standard exceptions thrown by the JSON library or the
    // asset look-up, so they end as an error text like those from Fail.
    error = Join(file, e.what());
    return nullptr;
  }
  return c;
}

int AnimatorController::FindParam(const std::string& n) const {
  // A linear search with an exact, case-sensitive match; the first of equal names wins. During
  // Parse it sees only what has been added so far.
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(const std::string& n) const {
  // Transitions, the default state and Animator::Play all resolve names here, and each handles the
  // -1 for an unknown one itself.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

}  // namespace hb
