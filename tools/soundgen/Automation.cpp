/*
 * Turns a recipe value into a curve over time and samples it. parse() reduces a sweep or a
 * breakpoint list to the same sorted points_, while a plain number leaves points_ empty and is
 * kept in constant_. at() relies on that order and holds the end values outside the range.
 */
#include "Automation.h"

#include <algorithm>
#include <cmath>

#include "RecipeError.h"

namespace hb::tools {

using Json = nlohmann::ordered_json;

Automation Automation::parse(const Json& v, const std::string& what, double fallbackTime) {
  auto num = [&](const Json& x, const std::string& field) {
    if (!x.is_number()) throw RecipeError(what + ": " + field + " must be a number");
    double d = x.get<double>();
    if (!std::isfinite(d)) throw RecipeError(what + ": " + field + " is not finite");
    return d;
  };
  if (v.is_number()) return Automation(num(v, "value"));
  if (!v.is_object()) throw RecipeError(what + ": expected a number or {from, to} / {points}");
  Automation a;
  std::string curve = v.value("curve", "linear");
  if (curve != "linear" && curve != "exp") throw RecipeError(what + ": curve is linear or exp");
  a.exponential_ = curve == "exp";
  if (v.contains("points")) {
    const Json& pts = v["points"];
    if (!pts.is_array() || pts.empty()) throw RecipeError(what + ": points must be a list");
    for (const auto& p : pts) {
      if (!p.is_array() || p.size() != 2) throw RecipeError(what + ": a point is [time, value]");
      a.points_.emplace_back(num(p[0], "time"), num(p[1], "value"));
    }
    // Stability keeps points of equal time in written order, which allows jumps: with [1, 2] then
    // [1, 5] between other points, at(1) gives 5.
    std::stable_sort(a.points_.begin(), a.points_.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
  } else if (v.contains("from") && v.contains("to")) {
    double delay = v.contains("delay") ? num(v["delay"], "delay") : 0.0;
    // Without "time" the sweep ends at fallbackTime: a delay of 0.5 and a fallback of 2 give 1.5
    // seconds. The minimum below keeps the two points apart when the delay uses up everything.
    double time = v.contains("time") ? num(v["time"], "time") : fallbackTime - delay;
    time = std::max(1e-4, time);
    a.points_ = {{delay, num(v["from"], "from")}, {delay + time, num(v["to"], "to")}};
  } else {
    throw RecipeError(what + ": an automation needs from/to or points");
  }
  if (a.exponential_) {
    for (const auto& p : a.points_) {
      // at() divides by a point's value and raises the ratio to a power, so zero and negative
      // values are refused.
      if (p.second <= 0.0) throw RecipeError(what + ": exp curves need values above zero");
    }
  }
  a.constant_ = a.points_.front().second;
  return a;
}

double Automation::at(double t) const {
  if (points_.empty()) return constant_;
  if (t <= points_.front().first) return points_.front().second;
  if (t >= points_.back().first) return points_.back().second;
  auto it = std::upper_bound(points_.begin(), points_.end(), t,
                             [](double x, const auto& p) { return x < p.first; });
  const auto& hi = *it;
  const auto& lo = *(it - 1);
  double span = hi.first - lo.first;
  double u = span > 0.0 ? (t - lo.first) / span : 1.0;
  // Equal time steps give equal ratios: halfway from 100 to 400 is 200, where the linear curve
  // gives 250.
  if (exponential_) return lo.second * std::pow(hi.second / lo.second, u);
  return lo.second + (hi.second - lo.second) * u;
}

Automation Automation::scaled(double factor) const {
  Automation a = *this;
  a.constant_ *= factor;
  for (auto& p : a.points_) p.second *= factor;
  return a;
}

}  // namespace hb::tools
