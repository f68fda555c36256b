#include "SoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "EffectChain.h"
#include "FileUtil.h"
#include "LayerSynth.h"
#include "OnePole.h"
#include "Parallel.h"
#include "RecipeError.h"
#include "WavFile.h"

namespace hb::tools {
namespace {

using Json = SoundGenerator::Json;

constexpr double kMaxSeconds = 120.0;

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
  static const std::set<std::string> kFields = {"name",      "duration", "loop",         "xfade",
                                                "normalize", "layers",   "effects",      "tempo",
                                                "tracks",    "bars",     "beats_per_bar"};
  for (const auto& [key, value] : s.items()) {
    if (key.empty() || key[0] == '_' || key.rfind("//", 0) == 0) continue;
    if (!kFields.contains(key)) throw RecipeError("unknown field \"" + key + "\"");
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
    if (duration > 0.0) {
      buf.resize(loopFrames, 0.0f);
    } else {
      // Trim the silent end of the tail.
      float peak = 0.0f;
      for (float s : buf) peak = std::max(peak, std::fabs(s));
      size_t end = buf.size();
      while (end > 0 && std::fabs(buf[end - 1]) < peak * 3e-4f) --end;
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
  double target = num(sound, "normalize", 0.89, 0.01, 1.0);
  auto g = static_cast<float>(target / peak);
  for (auto& s : out) s *= g;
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
  }
  FileUtil::writeIfChanged(options_.outDir / "index.json", index.dump(2) + "\n");
  return out;
}

}  // namespace hb::tools
