// Every sound the game makes is heard at a level that fits what it means: blasts over shots,
// shots over hits and pickups, the interface under those, ambience and music under everything.
// Each sound's kind is in its recipe (the sound index's "category"); its play volume is found by
// playing the game's own content: every scene, every template's sources, and the operations of
// the components that hold sounds (the sound manager's effects, the animations' sound events).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Loudness.h"
#include "audio/MusicFade.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/render/AnimationClip.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/AnimatorController.hpp"
#include "game/GameComponents.hpp"

namespace hb {
namespace {

/// The loudest each clip is heard at: the source's volume times its mix level (the bus; no
/// listener, so no fade with distance), one-shots times their scale.
class LevelRecorder : public AudioBackend {
 public:
  explicit LevelRecorder(std::map<std::string, double>* heard) : heard_(heard) {}
  void Play(AudioSource&) override {}
  void Stop(AudioSource& s) override { shots_.erase(&s); }
  void Forget(AudioSource& s) override { shots_.erase(&s); }
  void SetListenerVolume(float) override {}
  void PlayOneShot(AudioSource& s, AudioClip& clip, float scale) override {
    shots_[&s].push_back({&clip, scale});
  }
  void Update(AudioSource& s) override {
    if (s.mute) return;
    const double level = static_cast<double>(s.volume) * s.MixLevel();
    if (s.IsPlaying() && s.PlayingClip()) Note(*s.PlayingClip(), level);
    if (auto it = shots_.find(&s); it != shots_.end()) {
      for (const auto& [clip, scale] : it->second) Note(*clip, level * scale);
      shots_.erase(it);
    }
  }

 private:
  void Note(const AudioClip& clip, double level) {
    double& v = (*heard_)[clip.name];
    v = std::max(v, level);
  }
  std::map<std::string, double>* heard_;
  std::map<AudioSource*, std::vector<std::pair<AudioClip*, float>>> shots_;
};

bool HoldsSound(const Json& j) {
  if (j.is_string()) return j.get<std::string>().rfind("sound:", 0) == 0;
  if (j.is_array())
    return std::any_of(j.begin(), j.end(), [](const Json& e) { return HoldsSound(e); });
  return false;
}

class SoundLevels : public ::testing::Test {
 protected:
  SoundLevels() {
    RegisterEngineComponents();
    RegisterGameComponents();
    dir_ = std::filesystem::temp_directory_path() /
           ("hb-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(dir_);
    EngineOptions options;
    options.storeDir = dir_ / "store";
    engine_ = std::make_unique<Engine>(options);
    engine_->audio().SetBackend(std::make_unique<LevelRecorder>(&heard_));
  }
  ~SoundLevels() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  void Run(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine_->clock().BeginFrame(1.0 / 60.0);
      scene.Frame();
      engine_->audio().ClearListener();
      engine_->audio().Tick(1.0f / 60.0f);
    }
  }

  /// Places a template beside the level's services (its sound manager) and lets it run; with
  /// an operation named, calls it on the component `index` of the template's tree, three times
  /// (some draw their volume at random).
  void Play(const std::string& name, size_t index = 0, const std::string& op = {}) {
    Scene scene(*engine_, "Levels");
    Handle<Component> target;
    scene.BeginBuild();
    scene.Instantiate("LevelServices");
    Handle<GameObject> o = scene.Instantiate(name);
    if (!op.empty() && o) {
      // Called before anything runs, while the template is whole (it may destroy itself later).
      std::vector<Component*> all = o->GetComponentsInChildren<Component>(true);
      if (index < all.size()) target = all[index];
    }
    scene.EndBuild();
    Run(scene, 30);
    // A player's shot sounds with the clip the shot before it left on the shooting source.
    scene.Instantiate(name);
    Run(scene, 30);
    for (int i = 0; i < 3 && target; ++i) {
      // Each call draws from a seed of its own, so what an operation draws (a clip among three,
      // a random volume) does not depend on what ran before it, another scene or template, nor
      // on the build: seeds 1, 2 and 3 first draw 0, 2 and 1 of three, so each of three clips
      // is heard.
      engine_->rng().Seed(static_cast<uint64_t>(i) + 1);
      target->CallOp(op, OpArg{});
      Run(scene, 10);
    }
    Run(scene, 90);
    engine_->audio().Tick(0.0f);
  }

  std::vector<std::string> TemplateNames() const {
    const std::filesystem::path root = engine_->assets().AssetDir() / "templates";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".json") continue;
      std::string name = std::filesystem::relative(entry.path(), root).replace_extension().string();
      if (name != "enemies/Ambush") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  /// Plays everything the game holds; the loudest level each clip is heard at.
  void PlayAll() {
    // What a template complains about out of its place is the content tests' business.
    Log::Sink old = Log::SetSink([](Log::Level, const std::string&) {});
    for (const auto& entry :
         std::filesystem::directory_iterator(engine_->assets().AssetDir() / "scenes")) {
      if (entry.path().extension() != ".tmj") continue;
      ASSERT_TRUE(engine_->scenes().LoadScene(entry.path().stem().string()));
      Run(*engine_->ActiveScene(), 240);
    }
    for (const std::string& name : TemplateNames()) {
      std::vector<std::pair<size_t, std::string>> calls;
      {
        Scene scene(*engine_, "Survey");
        scene.BeginBuild();
        GameObject* o = scene.Instantiate(name);
        if (o) {
          std::vector<Component*> all = o->GetComponentsInChildren<Component>(true);
          for (size_t i = 0; i < all.size(); ++i) {
            const TypeInfo& type = all[i]->Type();
            // A source's own clip counts at its volume even where only the game's flow starts it.
            if (auto* s = dynamic_cast<AudioSource*>(all[i]); s && s->clip) {
              const double bus = engine_->audio().BusLevel(s->bus);
              double& v = heard_[s->clip->name];
              v = std::max(v, static_cast<double>(s->volume) * bus);
            }
            bool sounds = false;
            for (const FieldInfo& f : type.fields)
              if (f.dump && HoldsSound(f.dump(*all[i]))) sounds = true;
            if (!sounds) continue;
            // Beside an animator, what its animations call (a relay shared by many kinds has
            // operations this one never plays); elsewhere every operation, as code calls them.
            std::set<std::string> events;
            const Animator* animator = all[i]->gameObject().GetComponent<Animator>();
            if (animator && animator->controller) {
              for (const AnimationClip& clip : animator->controller->clips)
                for (const AnimationEvent& e : clip.events) events.insert(e.function);
            }
            for (const OpInfo& op : type.ops)
              if (op.arg == ArgKind::None && (events.empty() || events.contains(op.name)))
                calls.emplace_back(i, op.name);
          }
        }
        scene.EndBuild();
      }
      Play(name);
      for (const auto& [index, op] : calls) Play(name, index, op);
    }
    Log::SetSink(std::move(old));
  }

  /// The level a track reaches on the music bus when its owner fades it in.
  double FadedIn(AudioClip& clip) {
    Scene scene(*engine_, "Fade");
    AudioSource* track = scene.CreateObject("Music")->AddComponent<AudioSource>();
    track->clip = &clip;
    track->bus = AudioBus::Music;
    track->volume = 0;
    bool in = true, out = false, attiv = true;
    for (int i = 0; i < 600 && in; ++i) MusicFade::Step(track, in, out, attiv, 1.0f / 60);
    return track->volume * engine_->audio().BusLevel(AudioBus::Music);
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  std::map<std::string, double> heard_;
};

/// The window each kind of sound is heard in, as integrated loudness (LUFS, ITU-R BS.1770-4) at
/// its play volume and bus level. Blasts are the loudest thing in the game; the player's shots
/// come next, heavy over light; then what hits and what is picked up; the interface sits under
/// them, ambience loops and the music under everything.
struct Window {
  double low, high;
};
const std::map<std::string, Window>& Windows() {
  static const std::map<std::string, Window> kWindows = {
      {"explosion", {-18.0, -14.0}},  {"shot_heavy", {-20.5, -17.0}},
      {"shot_light", {-23.0, -19.5}}, {"enemy_shot", {-26.0, -22.0}},
      {"hit", {-25.0, -21.0}},        {"pickup", {-24.0, -20.5}},
      {"jingle", {-24.0, -20.0}},     {"voice", {-27.0, -22.0}},
      {"step", {-32.0, -27.0}},       {"device", {-26.0, -22.0}},
      {"ui", {-27.0, -24.0}},         {"sting", {-23.0, -19.0}},
      {"ambience", {-34.0, -30.0}},   {"music", {-31.0, -27.0}},
  };
  return kWindows;
}

TEST_F(SoundLevels, EverySoundIsHeardInItsKindsWindow) {
  PlayAll();
  const std::filesystem::path gen = engine_->assets().GenDir() / "sounds";
  Json index = Json::parse(std::ifstream(gen / "index.json"));
  ASSERT_GT(index.size(), 90u);
  std::string table;
  for (const auto& [name, entry] : index.items()) {
    ASSERT_TRUE(entry.contains("category")) << name << " has no category";
    const std::string kind = entry["category"].get<std::string>();
    ASSERT_TRUE(Windows().contains(kind)) << name << ": no window for " << kind;
    AudioClip* clip = engine_->assets().GetSound(name);
    ASSERT_NE(clip, nullptr) << name;
    // A sound nothing plays yet counts at full volume (a track as its owner fades it in on the
    // music bus): placed later at a lower volume, it must still fit.
    const bool played = heard_.contains(name);
    const double volume = played ? heard_[name] : kind == "music" ? FadedIn(*clip) : 1.0;
    const double file = tools::Loudness::integrated(clip->samples, clip->sampleRate);
    const double heard = file + 20.0 * std::log10(std::max(volume, 1e-6));
    const Window w = Windows().at(kind);
    char line[160];
    std::snprintf(line, sizeof line, "%-20s %-11s file %6.1f  x%.3f%s  heard %6.1f  [%g, %g]\n",
                  name.c_str(), kind.c_str(), file, volume, played ? " " : "*", heard, w.low,
                  w.high);
    table += line;
    EXPECT_GE(heard, w.low) << name << " (" << kind << ") is too quiet";
    EXPECT_LE(heard, w.high) << name << " (" << kind << ") is too loud";
  }
  if (HasFailure() || std::getenv("HB_SOUND_LEVELS")) std::printf("%s", table.c_str());
}

}  // namespace
}  // namespace hb
