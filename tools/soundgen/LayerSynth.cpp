/*
 * Turns one JSON layer and a voice into a mono buffer of samples. The layer is first read into
 * automations and plain numbers, then the unison voices are summed into the buffer, and after that
 * the envelope, gain and tremolo shape the sum. Filter, drive, crush and the layer's own effects
 * follow in that order, so the distortion reacts to the shaped level. A call's oscillators and
 * buffers are its own, which lets several layers be rendered at the same time.
 */
#include "LayerSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "Automation.h"
#include "EffectChain.h"
#include "Envelope.h"
#include "Oscillator.h"
#include "RecipeError.h"

namespace hb::tools {
namespace {

using Json = LayerSynth::Json;
constexpr double kTau = 2.0 * std::numbers::pi;

// Accepts any finite number and leaves ranges to the caller.
double num(const Json& obj, const char* key, double fallback) {
  if (!obj.contains(key)) return fallback;
  if (!obj[key].is_number()) throw RecipeError(std::string(key) + " must be a number");
  double v = obj[key].get<double>();
  if (!std::isfinite(v)) throw RecipeError(std::string(key) + " is not finite");
  return v;
}

}  // namespace

void LayerSynth::checkFields(const Json& layer) {
  static const std::set<std::string> kFields = {
      "wave",  "freq",    "ratio",   "duty",  "gain",    "start",    "length",
      "env",   "vibrato", "tremolo", "arp",   "fm",      "unison",   "filter",
      "drive", "crush",   "seed",    "phase", "effects", "transpose"};
  if (!layer.is_object()) throw RecipeError("each layer must be an object");
  for (const auto& [key, value] : layer.items()) {
    // Keys that start with an underscore or two slashes pass unchecked, so a recipe can carry
    // remarks. Names inside nested objects such as "fm" or "unison" are not looked at.
    if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;
    if (!kFields.contains(key)) throw RecipeError("unknown layer field \"" + key + "\"");
  }
}

double LayerSynth::tailSeconds(const Json& layer) {
  // A layer without "env" still counts the default release. No voice is known here, so one
  // rendered with flatEnvelope ends earlier than this by its release.
  double release =
      layer.contains("env") ? Envelope::parse(layer["env"]).release : Envelope{}.release;
  return release + (layer.contains("effects") ? EffectChain::tailSeconds(layer["effects"]) : 0.0);
}

std::vector<float> LayerSynth::render(const Json& layer, const Voice& voice, double sr) {
  checkFields(layer);
  Oscillator::Wave wave = Oscillator::parseWave(layer.value("wave", "sine"));
  Envelope env = layer.contains("env") ? Envelope::parse(layer["env"]) : Envelope{};
  // A fresh envelope has no decay and full sustain, so with attack and release zeroed the level is
  // 1 for the whole gate. The layer's "env" has been parsed by now, so mistakes in it still throw.
  if (voice.flatEnvelope) {
    env = Envelope{};
    env.attack = 0.0;
    env.release = 0.0;
  }
  const double gate = std::max(0.0, voice.gate);
  const double total = gate + env.release;
  // A gate of zero would give the automations no time span, hence the minimum of 1 ms.
  const double sweepTime = std::max(1e-3, gate);

  // Pitch: absolute Hz, or a ratio of the note inside instruments.
  Automation freq(440.0);
  // "freq" wins over the note, so such a layer sounds the same pitch on every key; "ratio" counts
  // only when there is a note. With neither, the 440 Hz default stays.
  if (layer.contains("freq")) {
    freq = Automation::parse(layer["freq"], "freq", sweepTime);
  } else if (voice.noteHz > 0.0) {
    Automation ratio = layer.contains("ratio")
                           ? Automation::parse(layer["ratio"], "ratio", sweepTime)
                           : Automation(1.0);
    freq = ratio.scaled(voice.noteHz);
  }
  double transpose = std::pow(2.0, num(layer, "transpose", 0.0) / 12.0);
  Automation gain = layer.contains("gain") ? Automation::parse(layer["gain"], "gain", sweepTime)
                                           : Automation(1.0);
  Automation duty = layer.contains("duty") ? Automation::parse(layer["duty"], "duty", sweepTime)
                                           : Automation(0.5);

  double vibRate = 0, vibDepth = 0, tremRate = 0, tremDepth = 0;
  if (layer.contains("vibrato")) {
    vibRate = num(layer["vibrato"], "rate", 5.0);
    // The default depth of 0.3 semitones moves the pitch about 1.7 % either way.
    vibDepth = num(layer["vibrato"], "depth", 0.3);  // semitones
  }
  if (layer.contains("tremolo")) {
    tremRate = num(layer["tremolo"], "rate", 6.0);
    tremDepth = std::clamp(num(layer["tremolo"], "depth", 0.5), 0.0, 1.0);
  }
  std::vector<double> arpSteps;
  double arpRate = 0.0;
  if (layer.contains("arp")) {
    const Json& a = layer["arp"];
    arpRate = num(a, "rate", 12.0);
    if (!a.contains("notes") || !a["notes"].is_array() || a["notes"].empty()) {
      throw RecipeError("arp needs a list of \"notes\" in semitones");
    }
    for (const auto& n : a["notes"]) {
      if (!n.is_number()) throw RecipeError("arp notes are numbers of semitones");
      // Semitones become frequency factors once, ahead of the sample loop: 7 gives about 1.498.
      arpSteps.push_back(std::pow(2.0, n.get<double>() / 12.0));
    }
  }
  double fmRatio = 0.0;
  Automation fmIndex(0.0);
  if (layer.contains("fm")) {
    fmRatio = num(layer["fm"], "ratio", 2.0);
    if (layer["fm"].contains("index")) {
      fmIndex = Automation::parse(layer["fm"]["index"], "fm index", sweepTime);
    } else {
      fmIndex = Automation(2.0);
    }
  }
  int voices = 1;
  double spreadCents = 0.0;
  if (layer.contains("unison")) {
    voices = std::clamp(static_cast<int>(num(layer["unison"], "voices", 3)), 1, 16);
    spreadCents = num(layer["unison"], "cents", 10.0);
  }
  auto seed = static_cast<uint32_t>(num(layer, "seed", 1));
  double phase = num(layer, "phase", 0.0);

  const auto frames = static_cast<size_t>(std::ceil(total * sr));
  std::vector<float> out(frames, 0.0f);
  const bool noise = wave == Oscillator::Wave::Noise || wave == Oscillator::Wave::Pink ||
                     wave == Oscillator::Wave::Brown;
  // Noise with a "freq" is held for a cycle at a time: pitched, metallic noise.
  const bool heldNoise = noise && layer.contains("freq");

  // The pitch before detuning is the same for every unison voice: with several voices it is
  // worked out once a sample rather than once a voice (vibrato costs a sine and a power).
  auto basePitch = [&](double t) {
    double f = freq.at(t) * transpose;
    return f;
  };
  auto vibratoAt = [&](double t) {
    return std::pow(2.0, vibDepth * std::sin(kTau * vibRate * t) / 12.0);
  };
  // An empty cache tells the loop below to compute the value on the spot, as happens with a single
  // voice.
  std::vector<double> baseCache;
  std::vector<double> vibCache;
  if (voices > 1) {
    baseCache.resize(frames);
    if (vibDepth != 0.0) vibCache.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / sr;
      baseCache[i] = basePitch(t);
      if (vibDepth != 0.0) vibCache[i] = vibratoAt(t);
    }
  }

  for (int v = 0; v < voices; ++v) {
    // Spreads the voices evenly from -cents to +cents: three voices at 10 get -10, 0 and 10. A
    // single voice is handled apart, since the spacing divides by voices - 1.
    double cents = voices > 1 ? spreadCents * (2.0 * v / (voices - 1) - 1.0) : 0.0;
    double detune = std::pow(2.0, cents / 1200.0);
    // Staggered phases keep the voices from all starting at the same point of the wave, and the
    // differing seeds keep noise voices from being copies of each other.
    double startPhase = voices > 1 ? phase + 0.37 * v : phase;
    Oscillator osc(wave, seed + static_cast<uint32_t>(v) * 7919U, startPhase);
    double modPhase = 0.0;
    // Starting at a full cycle makes held noise draw its first value on sample 0.
    double holdPhase = 1.0;
    double held = 0.0;
    for (size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / sr;
      double f = (baseCache.empty() ? basePitch(t) : baseCache[i]) * detune;
      if (vibDepth != 0.0) f *= vibCache.empty() ? vibratoAt(t) : vibCache[i];
      if (!arpSteps.empty()) {
        // The pattern wraps: at 12 steps a second with three notes, t = 0.3 s is step 3, which is
        // note 0 again.
        auto step = static_cast<size_t>(std::floor(t * arpRate)) % arpSteps.size();
        f *= arpSteps[step];
      }
      double s = 0.0;
      if (heldNoise) {
        // At 441 Hz and a 44.1 kHz rate a new noise value is drawn about every 100 samples. Taking
        // the magnitude keeps the hold moving forward for a negative frequency.
        holdPhase += std::fabs(f) / sr;
        if (holdPhase >= 1.0) {
          holdPhase -= std::floor(holdPhase);
          held = osc.next(f, sr);
        }
        s = held;
      } else {
        double pm = 0.0;
        if (fmRatio > 0.0) {
          // The index is in radians while the oscillator takes its offset in cycles, hence the
          // division: index 2 peaks at about 0.318 cycles. The modulator advances by the current
          // f, so it follows sweeps, vibrato and arpeggio.
          pm = fmIndex.at(t) * std::sin(kTau * modPhase) / kTau;
          modPhase += f * fmRatio / sr;
          modPhase -= std::floor(modPhase);
        }
        s = osc.next(f, sr, duty.at(t), pm);
      }
      out[i] += static_cast<float>(s);
    }
  }
  // Detuned voices add roughly in power rather than amplitude, so four voices are scaled by 1/2,
  // not 1/4.
  double voiceNorm = 1.0 / std::sqrt(static_cast<double>(voices));
  for (size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / sr;
    double amp = env.at(t, gate) * gain.at(t) * voice.velocity * voiceNorm;
    // Tremolo only ever lowers the level: depth 0.5 swings the factor between 1 and 0.5, starting
    // at 0.75.
    if (tremDepth > 0.0) amp *= 1.0 - tremDepth * (0.5 + 0.5 * std::sin(kTau * tremRate * t));
    out[i] = static_cast<float>(out[i] * amp);
  }

  if (layer.contains("filter")) {
    const Json& f = layer["filter"];
    // A single filter object is wrapped in a list, so both spellings share the loop; filters run
    // in list order.
    Json list = f.is_array() ? f : Json::array({f});
    for (const auto& one : list) EffectChain::filter(out, one, sr);
  }
  if (layer.contains("drive")) EffectChain::drive(out, num(layer, "drive", 0.0));
  if (layer.contains("crush")) {
    const Json& c = layer["crush"];
    EffectChain::crush(out, num(c, "bits", 8), num(c, "rate", sr), sr);
  }
  if (layer.contains("effects")) {
    double tail = EffectChain::tailSeconds(layer["effects"]);
    // The silence has to be added before the effects run, because they keep the buffer's length
    // and would otherwise cut their tails at the end of the release.
    out.resize(out.size() + static_cast<size_t>(tail * sr), 0.0f);
    EffectChain::apply(out, layer["effects"], sr);
  }
  return out;
}

}  // namespace hb::tools
