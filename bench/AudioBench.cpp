// The audio tick with many looping sources, in earshot and out of it: a culled source costs
// its playhead and its distance, nothing on the device. Run:
//   ALSOFT_DRIVERS=null build/bench/hb_bench_audio --benchmark_min_time=1
// With OpenAL Soft's null output (ALSOFT_DRIVERS=null) the figures include the AL calls; where
// no device opens they are the silent backend's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/OpenAlBackend.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace hb {
namespace {

struct Speakers {
  explicit Speakers(int count) {
    RegisterEngineComponents();
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string error;
    engine.audio().SetBackend(OpenAlBackend::Open(error));
    clip.sampleRate = 8000;
    clip.samples.resize(8000);
    for (size_t i = 0; i < clip.samples.size(); ++i)
      clip.samples[i] = static_cast<int16_t>(4000 * std::sin(i * 0.3));
    scene = std::make_unique<Scene>(engine, "Bench");
    // A row of hazards two units apart, as a floor's loops stand.
    for (int i = 0; i < count; ++i) {
      GameObject* o = scene->CreateObject("Loop");
      o->transform().SetPosition({static_cast<float>(i % 16) * 2, static_cast<float>(i / 16), 0});
      AudioSource* s = o->AddComponent<AudioSource>();
      s->clip = &clip;
      s->loop = true;
      s->volume = 0.2f;
      s->Play();
    }
  }
  ~Speakers() { scene.reset(); }
  Engine engine;
  AudioClip clip;
  std::unique_ptr<Scene> scene;
};

std::string Label(Speakers& world, bool culled) {
  return std::string(culled ? "culled" : "in earshot") +
         (world.engine.audio().Backend().IsReal() ? ", OpenAL" : ", silent backend");
}

/// Every source in earshot (the listener amid them) or every one culled (far away): the game
/// thread's cost of one tick.
void BM_AudioTick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool culled = state.range(1) != 0;
  Speakers world(count);
  world.engine.audio().SetListener(culled ? Vec2{1000, 1000} : Vec2{16, 0});
  for (int i = 0; i < 3; ++i) world.engine.audio().Tick(1.0f / 60);
  for (auto _ : state) world.engine.audio().Tick(1.0f / 60);
  state.SetLabel(Label(world, culled));
}
BENCHMARK(BM_AudioTick)->ArgsProduct({{64, 200}, {0, 1}})->Unit(benchmark::kMicrosecond);

/// The same at the game's pace, one tick each 1/60 s: the process's CPU time per frame then
/// holds OpenAL Soft's mixer thread too, which is where sources in earshot cost the most.
void BM_AudioFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool culled = state.range(1) != 0;
  Speakers world(count);
  world.engine.audio().SetListener(culled ? Vec2{1000, 1000} : Vec2{16, 0});
  auto next = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.engine.audio().Tick(1.0f / 60);
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  state.SetLabel(Label(world, culled));
}
BENCHMARK(BM_AudioFrame)
    ->Args({0, 0})  // the mixer with nothing to mix
    ->Args({200, 0})
    ->Args({200, 1})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hb

BENCHMARK_MAIN();
