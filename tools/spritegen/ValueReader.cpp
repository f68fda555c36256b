/*
 * Evaluates the loosely typed values of a recipe against a scope of variables. Points, flags and
 * integers all go through the one number routine, so expressions and keyframes work in each of
 * them. Colours have a parallel routine of their own, and paints combine both. A missing key gives
 * the caller's fallback, while a value of the wrong form throws an error naming the field. Results
 * hold for the scope's current t, so values must be read again for each frame.
 */
#include "ValueReader.h"

#include <algorithm>
#include <cmath>

#include "Expression.h"
#include "RecipeError.h"

namespace hb::tools {

using json = nlohmann::ordered_json;

double ValueReader::number(const json& v, const std::string& what) const {
  if (v.is_number()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) throw RecipeError(what + " is not finite");
    return d;
  }
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_string()) return Expression::evaluate(v.get<std::string>(), scope_);
  if (v.is_array() && !v.empty()) {
    if (v.size() == 1) return number(v[0], what);
    // The entries are spread evenly over t. For [0, 10, 0] at t = 0.75, pos is 1.5, i is 1 and u
    // is 0.5, which gives 10 + (0 - 10) * 0.5 = 5.
    double t = std::clamp(scope_.number("t").value_or(0.0), 0.0, 1.0);
    double pos = t * static_cast<double>(v.size() - 1);
    // At t = 1 pos equals the last index; the cap keeps i + 1 inside the list and u becomes 1.
    // Lists of one entry were handled above, as size() - 2 would wrap around for them.
    auto i = std::min(static_cast<size_t>(pos), v.size() - 2);
    double u = pos - static_cast<double>(i);
    double a = number(v[i], what);
    double b = number(v[i + 1], what);
    return a + (b - a) * u;
  }
  throw RecipeError(what + ": expected a number, an expression or a list of keyframes");
}

double ValueReader::number(const json& obj, const char* key, double fallback) const {
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  return number(obj[key], key);
}

int ValueReader::integer(const json& obj, const char* key, int fallback) const {
  double v = number(obj, key, fallback);
  // Clamped before rounding so that the result fits an int. Halves round away from zero: 2.5 gives
  // 3.
  return static_cast<int>(std::lround(std::clamp(v, -1e6, 1e6)));
}

bool ValueReader::flag(const json& obj, const char* key, bool fallback) const {
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  // Anything above zero counts as true, so the keyframes [0, 1] switch on as soon as t leaves 0.
  return number(obj[key], key) > 0.0;
}

Vec2 ValueReader::point(const json& v, const std::string& what) const {
  if (!v.is_array() || v.size() != 2) throw RecipeError(what + ": expected a point [x, y]");
  return {number(v[0], what + ".x"), number(v[1], what + ".y")};
}

Vec2 ValueReader::point(const json& obj, const char* key, Vec2 fallback) const {
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  return point(obj[key], key);
}

Vec2 ValueReader::pair(const json& obj, const char* key, Vec2 fallback) const {
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  const json& v = obj[key];
  // Two entries are read as x and y, never as keyframes. To animate both axes together, a list
  // needs another length, such as [1, 2, 1].
  if (v.is_array() && v.size() == 2) return point(v, key);
  double s = number(v, key);
  return {s, s};
}

std::string ValueReader::text(const json& obj, const char* key, const std::string& fallback) const {
  if (!obj.is_object() || !obj.contains(key)) return fallback;
  if (!obj[key].is_string()) throw RecipeError(std::string(key) + " must be a string");
  return obj[key].get<std::string>();
}

Color ValueReader::colorText(const std::string& text, int depth) const {
  // Bounds chains of names, so two entries that refer to each other end in an error instead of
  // endless recursion.
  if (depth > 16) throw RecipeError("colour \"" + text + "\" refers to itself");
  if (text == "none" || text == "transparent") return {0, 0, 0, 0};
  if (!text.empty() && text[0] == '$') {
    std::string name = text.substr(1);
    if (auto s = scope_.string(name)) return colorText(*s, depth + 1);
    throw RecipeError("unknown colour \"" + text + "\" (not in the palette or vars)");
  }
  return Color::parseHex(text);
}

Color ValueReader::color(const json& v, const std::string& what) const {
  if (v.is_string()) return colorText(v.get<std::string>(), 0);
  if (v.is_array() && !v.empty()) {
    // Keyframed colour.
    if (v.size() == 1) return color(v[0], what);
    double t = std::clamp(scope_.number("t").value_or(0.0), 0.0, 1.0);
    double pos = t * static_cast<double>(v.size() - 1);
    auto i = std::min(static_cast<size_t>(pos), v.size() - 2);
    return Color::lerp(color(v[i], what), color(v[i + 1], what), pos - static_cast<double>(i));
  }
  if (v.is_object()) {
    if (v.contains("mix")) {
      const json& m = v["mix"];
      if (!m.is_array() || m.size() != 2) throw RecipeError(what + ": mix needs two colours");
      // The "t" read here is the mix object's own field, 0.5 if absent, and not the animation
      // time.
      return Color::lerp(color(m[0], what), color(m[1], what),
                         std::clamp(number(v, "t", 0.5), 0.0, 1.0));
    }
    if (v.contains("color")) {
      Color c = color(v["color"], what);
      // Scales the colour's existing alpha: 0.5 applied to a colour with alpha 0.8 gives 0.4.
      c.a *= std::clamp(number(v, "alpha", 1.0), 0.0, 1.0);
      return c;
    }
  }
  throw RecipeError(what + ": expected a colour (\"#rrggbb\", \"$name\", a list or {mix})");
}

Paint::Stops ValueReader::stops(const json& obj, const std::string& what) const {
  Paint::Stops out;
  if (obj.contains("stops")) {
    const json& s = obj["stops"];
    if (!s.is_array() || s.empty()) throw RecipeError(what + ": stops must be a non-empty list");
    for (const auto& e : s) {
      if (!e.is_array() || e.size() != 2)
        throw RecipeError(what + ": a stop is [position, colour]");
      out.emplace_back(number(e[0], what + " stop"), color(e[1], what + " stop"));
    }
  } else if (obj.contains("colors")) {
    const json& s = obj["colors"];
    if (!s.is_array() || s.empty()) throw RecipeError(what + ": colors must be a non-empty list");
    for (size_t i = 0; i < s.size(); ++i) {
      // Spaces the colours evenly, so three land at 0, 0.5 and 1. A single colour sits at 0, which
      // avoids dividing by zero.
      double pos = s.size() == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(s.size() - 1);
      out.emplace_back(pos, color(s[i], what + " colour"));
    }
  } else {
    throw RecipeError(what + ": a gradient needs \"stops\" or \"colors\"");
  }
  // Sorted after evaluation, since positions may be expressions that change order between frames.
  // A stable sort keeps stops at equal positions in their written order.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& l, const auto& r) { return l.first < r.first; });
  return out;
}

Paint ValueReader::paint(const json& v, const std::string& what) const {
  // Strings, lists and the two object forms of a colour become a solid paint; other objects must
  // name a type.
  if (!v.is_object() || v.contains("mix") || v.contains("color")) {
    return Paint::solid(color(v, what));
  }
  std::string type = text(v, "type", "");
  bool repeat = flag(v, "repeat", false);
  if (type == "linear") {
    return Paint::linear(point(v, "from", {0, 0}), point(v, "to", {0, 1}), stops(v, what), repeat);
  }
  if (type == "radial") {
    double r = number(v, "r", 1.0);
    // "r" is the default for both radii: with r = 2 and rx = 3 the result is 3 by 2.
    return Paint::radial(point(v, "c", {0, 0}), number(v, "rx", r), number(v, "ry", r),
                         stops(v, what), repeat);
  }
  if (type == "noise") {
    Color speck = v.contains("speck") ? color(v["speck"], what + " speck") : Color{1, 1, 1, 0.5};
    return Paint::noise(stops(v, what), number(v, "scale", 8.0), integer(v, "octaves", 3),
                        static_cast<uint32_t>(integer(v, "seed", 1)), pair(v, "stretch", {1, 1}),
                        number(v, "speckle", 0.0), speck);
  }
  throw RecipeError(what + ": paint type must be linear, radial or noise (got \"" + type + "\")");
}

void ValueReader::applyVars(const json& vars, Scope& into) {
  if (!vars.is_object()) throw RecipeError("\"vars\" must be an object");
  // The reader looks at the very scope being filled, which is how an entry sees those before it.
  ValueReader reader(into);
  for (const auto& [key, value] : vars.items()) {
    if (value.is_string()) {
      const std::string& s = value.get_ref<const std::string&>();
      if (!s.empty() && (s[0] == '#' || s[0] == '$')) {
        if (s[0] == '$') {
          auto ref = into.string(s.substr(1));
          if (!ref) throw RecipeError("var " + key + ": unknown colour " + s);
          // Stores the text found now rather than the reference, so the variable doesn't depend on
          // a later lookup of that name.
          into.setString(key, *ref);
        } else {
          into.setString(key, s);
        }
        continue;
      }
    }
    into.setNumber(key, reader.number(value, "var " + key));
  }
}

}  // namespace hb::tools
