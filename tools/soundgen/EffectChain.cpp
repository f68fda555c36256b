/*
 * Applies a list of effects described in JSON to a buffer of samples, in place. The list runs in
 * order, so an effect hears what the one before it left, and a RecipeError raised on the way gets
 * the effect's index in front of its message. The buffer keeps its length throughout, so a caller
 * who wants echoes or reverb to ring out must first append silence, and tailSeconds estimates how
 * much. Delay lines, filter states and phases are local to one call; nothing carries over to the
 * next buffer.
 */
#include "EffectChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Automation.h"
#include "Biquad.h"
#include "OnePole.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

using Json = EffectChain::Json;

// The range test is negated so that NaN, which fails both comparisons, is rejected as well. The
// fallback is returned unchecked, so a caller's default has to lie inside its own range.
double num(const Json& obj, const char* key, double fallback, double lo, double hi) {
  if (!obj.contains(key)) return fallback;
  if (!obj[key].is_number()) throw RecipeError(std::string(key) + " must be a number");
  double v = obj[key].get<double>();
  if (!(v >= lo && v <= hi)) {
    throw RecipeError(std::string(key) + " must be within " + std::to_string(lo) + ".." +
                      std::to_string(hi));
  }
  return v;
}

void delay(std::vector<float>& buf, const Json& e, double sr) {
  double time = num(e, "time", 0.25, 0.001, 5.0);
  double feedback = num(e, "feedback", 0.35, 0.0, 0.95);
  double mix = num(e, "mix", 0.3, 0.0, 1.0);
  double damp = num(e, "damp", 6000.0, 100.0, 20000.0);
  // The line length is the delay in samples: 0.25 s at 44.1 kHz is 11025. At least one slot must
  // exist, or the index and the modulo below would be invalid.
  auto d = static_cast<size_t>(std::max(1.0, std::round(time * sr)));
  std::vector<float> line(d, 0.0f);
  OnePole lp;
  lp.set(damp, sr);
  size_t at = 0;
  for (auto& s : buf) {
    // The slot is read before it is overwritten, so it still holds what was stored d samples ago.
    // The low pass sits in the feedback path: the first echo comes out undamped and later ones get
    // duller with each trip round.
    float echoed = line[at];
    line[at] = static_cast<float>(s + lp.lowPass(echoed) * feedback);
    s = static_cast<float>(s + echoed * mix);
    at = (at + 1) % d;
  }
}

/// Mono reverb in the classic comb-and-allpass layout; delays are tuned for 44.1 kHz and
/// scaled for other rates.
void reverb(std::vector<float>& buf, const Json& e, double sr) {
  double room = num(e, "room", 0.6, 0.0, 1.0);
  double damp = num(e, "damp", 0.4, 0.0, 1.0);
  double mix = num(e, "mix", 0.25, 0.0, 1.0);
  static constexpr std::array<int, 8> kComb = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr std::array<int, 4> kAllpass = {556, 441, 341, 225};
  double scale = sr / 44100.0;
  // Stays between 0.7 and 0.98, below 1, so the loops die away; the default room of 0.6 gives
  // 0.868.
  double feedback = 0.7 + room * 0.28;
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
  };
  std::vector<Comb> combs;
  // The extra slot keeps a line from being empty at very low rates. At 48 kHz the first comb is
  // 1214 + 1 samples long.
  for (int len : kComb)
    combs.push_back({std::vector<float>(static_cast<size_t>(len * scale) + 1), 0, 0});
  std::vector<Comb> allpasses;
  for (int len : kAllpass) {
    allpasses.push_back({std::vector<float>(static_cast<size_t>(len * scale) + 1), 0, 0});
  }
  for (auto& s : buf) {
    float in = s * 0.015f;
    float wet = 0.0f;
    for (auto& c : combs) {
      float out = c.line[c.at];
      // Low pass inside the comb's loop. With damp 0 the feedback is unfiltered; with damp 1 the
      // store never leaves 0, so nothing is fed back.
      c.store = static_cast<float>(out * (1.0 - damp) + c.store * damp);
      c.line[c.at] = static_cast<float>(in + c.store * feedback);
      c.at = (c.at + 1) % c.line.size();
      wet += out;
    }
    // The combs ran side by side and were summed; these stages run in series, each taking the
    // previous one's output through wet.
    for (auto& a : allpasses) {
      float bufout = a.line[a.at];
      float out = -wet + bufout;
      a.line[a.at] = wet + bufout * 0.5f;
      a.at = (a.at + 1) % a.line.size();
      wet = out;
    }
    // Even a full mix keeps half of the dry signal. The default 0.25 gives 0.875 dry and 0.75 of
    // the wet sum, which was scaled down at the input.
    s = static_cast<float>(s * (1.0 - mix * 0.5) + wet * mix * 3.0);
  }
}

}  // namespace

void EffectChain::drive(std::vector<float>& buf, double amount) {
  if (amount <= 0.0) return;
  double g = 1.0 + amount * 10.0;
  // Dividing by tanh(g) makes an input of 1 come out as 1 whatever the drive. At amount 0.5, g is
  // 6 and a quiet 0.1 rises to about 0.54.
  double norm = 1.0 / std::tanh(g);
  for (auto& s : buf) s = static_cast<float>(std::tanh(s * g) * norm);
}

void EffectChain::crush(std::vector<float>& buf, double bits, double rateHz, double sr) {
  // One bit goes to the sign: 8 bits give 128 steps per unit, so 0.3 becomes 38/128, about 0.297.
  double levels = std::pow(2.0, std::clamp(bits, 1.0, 16.0) - 1.0);
  double step = std::clamp(rateHz, 50.0, sr) / sr;
  // Starting at 1 captures the first sample at once; from 0 the output would open with silence
  // until the phase filled up.
  double phase = 1.0;
  float held = 0.0f;
  for (auto& s : buf) {
    phase += step;
    if (phase >= 1.0) {
      phase -= 1.0;
      held = static_cast<float>(std::round(s * levels) / levels);
    }
    s = held;
  }
}

void EffectChain::filter(std::vector<float>& buf, const Json& desc, double sr) {
  std::string type = desc.value("type", "lowpass");
  Biquad::Type bt = Biquad::Type::LowPass;
  if (type == "lowpass") {
    bt = Biquad::Type::LowPass;
  } else if (type == "highpass") {
    bt = Biquad::Type::HighPass;
  } else if (type == "bandpass") {
    bt = Biquad::Type::BandPass;
  } else if (type == "notch") {
    bt = Biquad::Type::Notch;
  } else {
    throw RecipeError("filter type must be lowpass, highpass, bandpass or notch");
  }
  if (!desc.contains("cutoff")) throw RecipeError(type + " needs a cutoff");
  // The automation gets the length of the whole buffer, so silence appended before this call
  // counts towards it.
  double seconds = static_cast<double>(buf.size()) / sr;
  Automation cutoff = Automation::parse(desc["cutoff"], type + " cutoff", seconds);
  double q = num(desc, "q", 0.707, 0.1, 30.0);
  // The fraction is dropped, so 2.7 means 2; both 3 and 4 run two biquads.
  int poles = static_cast<int>(num(desc, "poles", 2, 1, 4));
  if (poles == 1) {
    if (bt != Biquad::Type::LowPass && bt != Biquad::Type::HighPass) {
      throw RecipeError("one-pole filters are lowpass or highpass");
    }
    OnePole f;
    for (size_t i = 0; i < buf.size(); ++i) {
      f.set(cutoff.at(static_cast<double>(i) / sr), sr);
      double x = buf[i];
      buf[i] = static_cast<float>(bt == Biquad::Type::LowPass ? f.lowPass(x) : f.highPass(x));
    }
    return;
  }
  // 2 poles: one biquad; 4 poles: two in a row for a steeper slope.
  std::array<Biquad, 2> stages;
  int count = poles >= 3 ? 2 : 1;
  for (size_t i = 0; i < buf.size(); ++i) {
    // Retuning every 16 samples saves work, so a sweep moves in steps of about 0.36 ms at 44.1
    // kHz. Index 0 is included, so no sample passes through the default coefficients.
    if (i % 16 == 0 || i == 0) {
      double c = cutoff.at(static_cast<double>(i) / sr);
      for (int k = 0; k < count; ++k) stages[static_cast<size_t>(k)].set(bt, c, q, sr);
    }
    double x = buf[i];
    for (int k = 0; k < count; ++k) x = stages[static_cast<size_t>(k)].process(x);
    buf[i] = static_cast<float>(x);
  }
}

double EffectChain::tailSeconds(const Json& effects) {
  double tail = 0.0;
  if (!effects.is_array()) return 0.0;
  for (const auto& e : effects) {
    if (!e.is_object()) continue;
    std::string type = e.value("type", "");
    if (type == "delay") {
      double time = e.value("time", 0.25);
      // The upper limit keeps the logarithm away from 0, where the division would blow up.
      // Feedback 0.35 needs 7 repeats to fall 60 dB, so the default 0.25 s delay adds 0.25 * 8 = 2
      // s.
      double fb = std::clamp(e.value("feedback", 0.35), 0.01, 0.95);
      // Echoes until they fall 60 dB below the first one.
      tail += time * (1.0 + std::ceil(std::log(0.001) / std::log(fb)));
    } else if (type == "reverb") {
      tail += 0.5 + 3.0 * std::clamp(e.value("room", 0.6), 0.0, 1.0);
    }
  }
  // Tails add up because the effects run in series. The cap matters for long echoes: feedback 0.95
  // at 0.25 s would ask for 34 s.
  return std::min(tail, 20.0);
}

void EffectChain::apply(std::vector<float>& buf, const Json& effects, double sr) {
  if (!effects.is_array()) throw RecipeError("\"effects\" must be a list");
  for (size_t i = 0; i < effects.size(); ++i) {
    const Json& e = effects[i];
    try {
      if (!e.is_object() || !e.contains("type") || !e["type"].is_string()) {
        throw RecipeError("each effect is an object with a \"type\"");
      }
      std::string type = e["type"].get<std::string>();
      if (type == "delay") {
        delay(buf, e, sr);
      } else if (type == "reverb") {
        reverb(buf, e, sr);
      } else if (type == "drive") {
        drive(buf, num(e, "amount", 0.5, 0.0, 10.0));
      } else if (type == "crush") {
        // The default rate is the sample rate itself, which renews the held value on every sample,
        // leaving just the bit reduction.
        crush(buf, num(e, "bits", 8, 1, 16), num(e, "rate", sr, 50, sr), sr);
      } else if (type == "lowpass" || type == "highpass" || type == "bandpass" || type == "notch") {
        filter(buf, e, sr);
      } else if (type == "gain") {
        double g = std::pow(10.0, num(e, "db", 0.0, -60.0, 40.0) / 20.0);
        for (auto& s : buf) s = static_cast<float>(s * g);
      } else {
        throw RecipeError("unknown effect \"" + type +
                          "\" (delay, reverb, drive, crush, lowpass, highpass, bandpass, notch, "
                          "gain)");
      }
    } catch (const RecipeError& err) {
      throw RecipeError("effect " + std::to_string(i) + ": " + err.what());
    }
  }
}

}  // namespace hb::tools
