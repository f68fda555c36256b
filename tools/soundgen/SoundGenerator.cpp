#include "SoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "EffectChain.h"
#include "FileUtil.h"
#include "LayerSynth.h"
#include "Loudness.h"
#include "OnePole.h"
#include "Parallel.h"
#include "RecipeError.h"
#include "WavFile.h"

namespace hb::tools {
namespace {

using Json = SoundGenerator::Json;

constexpr double kMaxSeconds = 120.0;
constexpr double kMaxPeak = 0.98;  // -0.2 dBFS: a loudness target never makes a sound clip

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

void checkSoundFields(const Json& s) {
  static const std::set<std::string> kFields = {
      "name",  "duration", "loop", "xfade",         "normalize", "layers",  "effects",
      "tempo", "tracks",   "bars", "beats_per_bar", "loudness",  "category"};
  for (const auto& [key, value] : s.items()) {
    if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;
    if (!kFields.contains(key)) throw RecipeError("unknown field \"" + key + "\"");
  }
}

/// A look-ahead peak limiter: the gain falls just before a peak over the ceiling and recovers
/// over about 60 ms. In a loop the gain carries over the wrap (the loop is walked twice).
void limit(std::vector<float>& buf, double ceiling, double sr, bool loop) {
  const size_t n = buf.size();
  const auto ahead = static_cast<size_t>(0.002 * sr);
  std::vector<double> need(n, 1.0);
  for (size_t i = 0; i < n; ++i) {
    const double a = std::fabs(buf[i]);
    if (a > ceiling) need[i] = ceiling / a;
  }
  if (std::all_of(need.begin(), need.end(), [](double v) { return v >= 1.0; })) return;
  // How far each sample is from the next one over the ceiling (counting round a loop): most of a
  // sound is nowhere near a peak, and there the look-ahead asks for nothing.
  std::vector<size_t> toPeak(n, n);
  for (int lap = 0; lap < 2; ++lap)
    for (size_t i = n; i-- > 0;) {
      if (need[i] < 1.0)
        toPeak[i] = 0;
      else if (i + 1 < n)
        toPeak[i] = std::min(toPeak[i], toPeak[i + 1] == n ? n : toPeak[i + 1] + 1);
      else if (loop && toPeak[0] < n)
        toPeak[i] = std::min(toPeak[i], toPeak[0] + 1);
    }
  const double release = 1.0 - std::exp(-1.0 / (0.06 * sr));
  std::vector<double> gain(n, 1.0);
  double g = 1.0;
  for (int lap = loop ? 0 : 1; lap < 2; ++lap) {
    for (size_t i = 0; i < n; ++i) {
      double want = 1.0;
      for (size_t k = toPeak[i]; k <= ahead; ++k) {
        size_t j = i + k;
        if (j >= n) {
          if (!loop) break;
          j -= n;
        }
        // Ramps down across the look-ahead so the gain never steps.
        const double ramp = static_cast<double>(k) / static_cast<double>(ahead + 1);
        want = std::min(want, need[j] + (1.0 - need[j]) * ramp);
      }
      g = want < g ? want : g + (1.0 - g) * release;
      gain[i] = std::min(g, want);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const double v = buf[i] * gain[i];
    buf[i] = static_cast<float>(std::clamp(v, -ceiling, ceiling));
  }
}

void addAt(std::vector<float>& buf, const std::vector<float>& src, size_t at) {
  if (buf.size() < at + src.size()) buf.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) buf[at + i] += src[i];
}

}  // namespace

std::vector<float> SoundGenerator::render(const Json& sound,
                                          const Sequencer::Instruments& instruments, double sr) {
  checkSoundFields(sound);
  const bool loop = sound.value("loop", false);
  const bool sequenced = sound.contains("tracks");
  double duration = num(sound, "duration", 0.0, 0.0, kMaxSeconds);
  // A jingle without a duration of its own lets its last notes and echoes ring out; only a loop
  // (or a sound given a duration) is cut to its beats.
  const bool ringOut = !loop && duration <= 0.0;
  double tempo = num(sound, "tempo", 120.0, 1.0, 1000.0);
  if (sequenced && duration <= 0.0) {
    double beats = sound.contains("bars")
                       ? num(sound, "bars", 1, 1, 4096) * num(sound, "beats_per_bar", 4, 1, 64)
                       : Sequencer::lengthBeats(sound["tracks"]);
    duration = beats * 60.0 / tempo;
  }
  if (loop && duration <= 0.0) throw RecipeError("a loop needs a \"duration\" (or tracks)");
  if (duration > kMaxSeconds)
    throw RecipeError("longer than " + std::to_string(kMaxSeconds) + " s");
  const double xfade = loop ? num(sound, "xfade", 0.05, 0.0, std::max(0.0, duration / 2)) : 0.0;
  const size_t loopFrames = static_cast<size_t>(std::llround(duration * sr));

  std::vector<float> buf(loopFrames, 0.0f);
  if (sound.contains("layers")) {
    const Json& layers = sound["layers"];
    if (!layers.is_array()) throw RecipeError("\"layers\" must be a list");
    for (size_t li = 0; li < layers.size(); ++li) {
      const Json& layer = layers[li];
      try {
        LayerSynth::checkFields(layer);
        double start = num(layer, "start", 0.0, 0.0, kMaxSeconds);
        LayerSynth::Voice voice;
        if (layer.contains("length")) {
          voice.gate = num(layer, "length", 0.0, 0.0, kMaxSeconds);
        } else if (duration > 0.0) {
          voice.gate = std::max(0.0, duration - start);
        } else {
          throw RecipeError("needs a \"length\", or the sound a \"duration\"");
        }
        // A loop layer that spans the whole loop is rendered a little longer and crossfaded
        // into its own start, so the wrap point does not click.
        bool continuous = loop && start <= 1e-9 && start + voice.gate >= duration - 1e-6;
        if (continuous) {
          voice.gate = duration + xfade;
          voice.flatEnvelope = true;
        }
        std::vector<float> s = LayerSynth::render(layer, voice, sr);
        if (continuous && xfade > 0.0) {
          auto xf = static_cast<size_t>(xfade * sr);
          for (size_t i = 0; i < s.size(); ++i) {
            double w = 1.0;
            if (i < xf) {
              w = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) /
                           static_cast<double>(xf));
            } else if (i >= loopFrames) {
              size_t k = i - loopFrames;
              w = k < xf ? std::cos(0.5 * std::numbers::pi * static_cast<double>(k) /
                                    static_cast<double>(xf))
                         : 0.0;
            }
            s[i] = static_cast<float>(s[i] * w);
          }
        }
        addAt(buf, s, static_cast<size_t>(std::llround(start * sr)));
      } catch (const RecipeError& e) {
        throw RecipeError("layer " + std::to_string(li) + ": " + e.what());
      }
    }
  }
  if (sequenced) Sequencer::render(sound["tracks"], tempo, instruments, sr, buf);
  if (!sound.contains("layers") && !sequenced) throw RecipeError("needs \"layers\" or \"tracks\"");

  if (sound.contains("effects")) {
    buf.resize(buf.size() + static_cast<size_t>(EffectChain::tailSeconds(sound["effects"]) * sr),
               0.0f);
    EffectChain::apply(buf, sound["effects"], sr);
  }

  std::vector<float> out;
  if (loop) {
    // Everything past the loop end wraps around: in an endless loop it sounds over the start.
    out.assign(loopFrames, 0.0f);
    for (size_t i = 0; i < buf.size(); ++i) out[i % loopFrames] += buf[i];
    double mean = 0.0;
    for (float s : out) mean += s;
    mean /= static_cast<double>(std::max<size_t>(1, out.size()));
    for (auto& s : out) s = static_cast<float>(s - mean);
  } else {
    OnePole dc;
    dc.set(15.0, sr);
    for (auto& s : buf) s = static_cast<float>(dc.highPass(s));
    if (!ringOut) {
      buf.resize(loopFrames, 0.0f);
    } else {
      // Trim the silent end of the tail.
      float peak = 0.0f;
      for (float s : buf) peak = std::max(peak, std::fabs(s));
      size_t end = buf.size();
      const size_t least =
          ringOut ? std::min(loopFrames, buf.size()) : 0;  // a jingle keeps its beats
      while (end > least && std::fabs(buf[end - 1]) < peak * 3e-4f) --end;
      buf.resize(end);
    }
    // A short fade so the last sample lands on silence.
    size_t fade = std::min(buf.size(), static_cast<size_t>(0.006 * sr));
    for (size_t i = 0; i < fade; ++i) {
      buf[buf.size() - 1 - i] *=
          static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
    }
    out = std::move(buf);
  }
  float peak = 0.0f;
  for (float s : out) {
    if (!std::isfinite(s)) throw RecipeError("the sound blew up (not a finite number)");
    peak = std::max(peak, std::fabs(s));
  }
  if (out.empty() || peak < 1e-6f) throw RecipeError("the sound is silent");
  // A loudness target sets the level a listener hears (the file's integrated loudness), so
  // sounds of one kind match whatever their shape; the peak still may not pass kMaxPeak.
  if (sound.contains("normalize") && sound.contains("loudness"))
    throw RecipeError("give \"normalize\" or \"loudness\", not both");
  if (sound.contains("loudness")) {
    // Peaks that would pass kMaxPeak are held down by a limiter, so a blast can be as loud as
    // it means without clipping; the gain is found again after limiting, which takes energy.
    const double target = num(sound, "loudness", -20.0, -60.0, 0.0);
    const std::vector<float> dry = out;
    double g = 1.0;
    for (int pass = 0; pass < 8; ++pass) {
      const double miss = target - Loudness::integrated(out, sr);
      if (pass > 0 && std::fabs(miss) < 1e-4) break;  // on target: more passes change nothing
      g *= std::pow(10.0, miss / 20.0);
      out = dry;
      for (auto& s : out) s = static_cast<float>(s * g);
      limit(out, kMaxPeak, sr, loop);
    }
    return out;
  }
  const double g = num(sound, "normalize", 0.89, 0.01, 1.0) / peak;
  for (auto& s : out) s = static_cast<float>(s * g);
  return out;
}

std::vector<GeneratedSound> SoundGenerator::run() const {
  struct Job {
    const Json* sound;
    const Sequencer::Instruments* instruments;
    std::string file;
    std::string name;
  };
  std::vector<Json> docs;
  std::vector<std::string> labels;
  auto paths = FileUtil::listFiles(options_.recipeDir, ".json");
  for (const auto& path : paths) {
    try {
      docs.push_back(Json::parse(FileUtil::readText(path), nullptr, true, true));
    } catch (const Json::exception& e) {
      throw RecipeError(path.filename().string() + ": invalid JSON: " + e.what());
    }
    labels.push_back(path.filename().string());
  }
  // Instruments are shared by all sound files, so a song can use another file's instrument.
  Sequencer::Instruments instruments;
  for (size_t d = 0; d < docs.size(); ++d) {
    if (!docs[d].is_object()) throw RecipeError(labels[d] + ": must be a JSON object");
    if (!docs[d].contains("instruments")) continue;
    if (!docs[d]["instruments"].is_object())
      throw RecipeError(labels[d] + ": instruments must be an object");
    for (const auto& [key, value] : docs[d]["instruments"].items()) {
      if (!instruments.emplace(key, value).second) {
        throw RecipeError(labels[d] + ": instrument " + key + " is defined twice");
      }
    }
  }
  std::vector<Job> jobs;
  std::map<std::string, std::string> owner;
  for (size_t d = 0; d < docs.size(); ++d) {
    if (!docs[d].contains("sounds")) continue;
    const Json& list = docs[d]["sounds"];
    if (!list.is_array()) throw RecipeError(labels[d] + ": \"sounds\" must be a list");
    for (const auto& s : list) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
        throw RecipeError(labels[d] + ": every sound needs a name");
      }
      std::string name = s["name"].get<std::string>();
      if (!FileUtil::isValidName(name)) {
        throw RecipeError(labels[d] + ": sound name \"" + name +
                          "\" must be lower case letters, digits and underscores");
      }
      auto [it, fresh] = owner.emplace(name, labels[d]);
      if (!fresh)
        throw RecipeError(labels[d] + ": sound " + name + " is also made by " + it->second);
      jobs.push_back({&s, &instruments, labels[d], name});
    }
  }

  std::filesystem::create_directories(options_.outDir);
  std::vector<GeneratedSound> out(jobs.size());
  Parallel::forEach(jobs.size(), [&](size_t i) {
    const Job& job = jobs[i];
    GeneratedSound& g = out[i];
    g.name = job.name;
    g.loop = job.sound->value("loop", false);
    if (job.sound->contains("category")) {
      if (!(*job.sound)["category"].is_string())
        throw RecipeError(job.file + ": sound " + job.name + ": category must be a name");
      g.category = (*job.sound)["category"].get<std::string>();
    }
    std::filesystem::path art = options_.artDir / (job.name + ".wav");
    std::error_code ec;
    if (!options_.artDir.empty() && std::filesystem::is_regular_file(art, ec)) {
      WavFile::Info info = WavFile::read(art);  // refuse files the game could not play
      if (info.sampleRate <= 0) throw std::runtime_error(art.string() + ": bad sample rate");
      g.seconds = static_cast<double>(info.frames) / info.sampleRate;
      g.overridden = true;
      int16_t peak = 0;
      for (int16_t s : info.samples)
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s == -32768 ? 32767 : s)));
      g.peak = peak / 32767.0;
      FileUtil::writeBytes(options_.outDir / (job.name + ".wav"), FileUtil::readText(art));
      return;
    }
    std::vector<float> samples;
    try {
      samples = render(*job.sound, *job.instruments, kSampleRate);
    } catch (const RecipeError& e) {
      throw RecipeError(job.file + ": sound " + job.name + ": " + e.what());
    } catch (const Json::exception& e) {
      throw RecipeError(job.file + ": sound " + job.name + ": wrong value type: " + e.what());
    }
    g.seconds = static_cast<double>(samples.size()) / kSampleRate;
    for (float s : samples) g.peak = std::max(g.peak, static_cast<double>(std::fabs(s)));
    g.lufs = Loudness::integrated(samples, kSampleRate);
    WavFile::writeMono16(options_.outDir / (job.name + ".wav"), samples, kSampleRate);
  });
  std::sort(out.begin(), out.end(),
            [](const GeneratedSound& a, const GeneratedSound& b) { return a.name < b.name; });

  std::set<std::string> keep;
  for (const auto& g : out) keep.insert(g.name + ".wav");
  for (const auto& path : FileUtil::listFiles(options_.outDir, ".wav")) {
    if (!keep.contains(path.filename().string())) std::filesystem::remove(path);
  }
  Json index = Json::object();
  for (const auto& g : out) {
    index[g.name] = Json{{"file", g.name + ".wav"},
                         {"seconds", std::round(g.seconds * 1000.0) / 1000.0},
                         {"loop", g.loop}};
    if (!g.category.empty()) index[g.name]["category"] = g.category;
  }
  FileUtil::writeIfChanged(options_.outDir / "index.json", index.dump(2) + "\n");
  return out;
}

}  // namespace hb::tools
