/*
 * Reads an envelope from JSON and evaluates it for any time without running state, so samples can
 * be asked for in any order. Fields absent from the JSON keep the class defaults.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

#include "RecipeError.h"

namespace hb::tools {

Envelope Envelope::parse(const nlohmann::ordered_json& v) {
  if (!v.is_object()) throw RecipeError("env must be an object {a, d, s, r}");
  Envelope e;
  auto get = [&](const char* k, double fallback, double lo, double hi) {
    if (!v.contains(k)) return fallback;
    if (!v[k].is_number()) throw RecipeError(std::string("env.") + k + " must be a number");
    double x = v[k].get<double>();
    if (!(x >= lo && x <= hi)) {
      throw RecipeError(std::string("env.") + k + " out of range");
    }
    return x;
  };
  e.attack = get("a", e.attack, 0.0, 60.0);
  e.decay = get("d", e.decay, 0.0, 60.0);
  e.sustain = get("s", e.sustain, 0.0, 1.0);
  e.release = get("r", e.release, 0.0, 60.0);
  e.curve = get("curve", e.curve, 0.2, 8.0);
  return e;
}

double Envelope::at(double t, double gate) const {
  if (t < 0.0) return 0.0;
  // The common curves without a power: x * x and x are exactly what pow gives for 2 and 1.
  auto bend = [&](double x) {
    return curve == 2.0 ? x * x : curve == 1.0 ? x : std::pow(x, curve);
  };
  auto held = [&](double x) {
    if (x < attack) return attack > 0.0 ? x / attack : 1.0;
    x -= attack;
    if (x < decay) {
      double u = x / decay;
      return sustain + (1.0 - sustain) * bend(1.0 - u);
    }
    return sustain;
  };
  if (t < gate) return held(t);
  // The release starts from the level reached at the gate, not from sustain, so a note let go
  // during its attack does not jump. With attack 0.1 and gate 0.05 it starts at 0.5, and halfway
  // through the release a curve of 2 leaves a quarter of that, 0.125.
  double level = held(gate);
  if (release <= 0.0) return 0.0;
  double u = (t - gate) / release;
  if (u >= 1.0) return 0.0;
  return level * bend(1.0 - u);
}

}  // namespace hb::tools
