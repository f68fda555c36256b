#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace hb::tools {

/// A parameter that may change over time: a constant, a sweep {"from", "to", "time", "curve"}
/// or breakpoints {"points": [[t, v], ...], "curve"}. Time is in seconds from the start of the
/// layer or note. "exp" curves move evenly in ratio, the natural choice for pitch and cutoff.
class Automation {
 public:
  Automation() = default;
  explicit Automation(double constant) : constant_(constant) {}

  /// Parses a recipe value; `fallbackTime` is the sweep length when "time" is not given.
  static Automation parse(const nlohmann::ordered_json& v, const std::string& what,
                          double fallbackTime);

  double at(double seconds) const;
  bool isConstant() const { return points_.empty(); }
  /// Multiplies every value (used to turn frequency ratios into Hz).
  Automation scaled(double factor) const;

 private:
  double constant_ = 0.0;
  std::vector<std::pair<double, double>> points_;  // (time, value), sorted by time
  bool exponential_ = false;
};

}  // namespace hb::tools
