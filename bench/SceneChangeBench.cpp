// One scene change from the first floor to the second, as the game makes it: the request puts
// up the loading screen, the second floor is built in the background over the next frames, the
// first floor is torn down, the second woken, and its first frame simulated. Only the frames of
// the change count (the old scene's frames between are left out of the timing). Run:
//   build/bench/hb_bench_scene --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/platform/Runner.hpp"
#include "game/GameComponents.hpp"
#include "game/GameManager.hpp"

namespace hb {
namespace {

void BM_SceneChangeLevel1ToLevel2(benchmark::State& state) {
  RegisterGameComponents();
  Log::SetSink([](Log::Level, const std::string&) {});
  Engine engine;
  Runner runner(engine, Runner::Options{}, Runner::Platform{});
  for (auto _ : state) {
    state.PauseTiming();
    engine.scenes().LoadScene("Level1");
    runner.Frame(1.0 / 60.0);
    engine.ActiveScene()->FindObjectOfType<GameManager>()->CambiaScena("Level2");
    size_t before = runner.SceneChangesMs().size();
    state.ResumeTiming();
    // The change's own frames are timed by the runner; the loop stops at the new scene's first.
    for (int i = 0; i < 10 && runner.SceneChangesMs().size() == before; ++i)
      runner.Frame(1.0 / 60.0);
    state.PauseTiming();
    if (runner.SceneChangesMs().size() == before) state.SkipWithError("no scene change");
    state.SetIterationTime(runner.SceneChangesMs().back() / 1000.0);
    state.ResumeTiming();
  }
  state.counters["scene_change_ms"] =
      benchmark::Counter(runner.SceneChangesMs().empty() ? 0 : runner.SceneChangesMs().back());
}
BENCHMARK(BM_SceneChangeLevel1ToLevel2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hb

BENCHMARK_MAIN();
