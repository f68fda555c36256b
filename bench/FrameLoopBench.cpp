// The cost of one frame of the loop as the number of active objects grows, and the mix a busy
// level reaches: thousands of objects, hundreds of moving bodies. Run:
//   build/bench/hb_bench_frame --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"

namespace hb {
namespace {

/// A typical small behaviour: reads the frame time and nudges its object.
class Drifter : public Component {
 public:
  static void Describe(ComponentInfo<Drifter>& info) { info.field("speed", &Drifter::speed); }
  float speed = 0.1f;
  float phase = 0;
  void Update() override {
    phase += Time::deltaTime();
    if (phase > 1) {
      phase = 0;
      speed = -speed;
    }
    transform().Translate({speed * Time::deltaTime(), 0});
  }
};

struct World {
  World(int objects, int bodies) {
    RegisterEngineComponents();
    ComponentRegistry::Global().Add<Drifter>("Drifter");
    scene = std::make_unique<Scene>(engine, "Bench");
    scene->BeginBuild();
    for (int i = 0; i < objects; ++i) {
      GameObject* o = scene->CreateObject("O");
      o->transform().SetPosition(
          {static_cast<float>(i % 100) * 1.5f, static_cast<float>(i / 100) * 1.5f, 0});
      o->AddComponent<Drifter>();
      o->AddComponent<SpriteRenderer>();
      if (i < bodies) {
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->linearDrag = 0.5f;
        o->AddComponent<CircleCollider2D>()->radius = 0.4f;
      }
    }
    scene->EndBuild();
    for (int i = 0; i < 10; ++i) Frame();
  }
  ~World() { scene.reset(); }
  void Frame() {
    engine.clock().BeginFrame(1.0 / 60.0);
    scene->Frame();
  }
  Engine engine;
  std::unique_ptr<Scene> scene;
};

void BM_FrameObjects(benchmark::State& state) {
  World w(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) w.Frame();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameObjects)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameBusyLevel(benchmark::State& state) {
  World w(5000, 500);
  for (auto _ : state) w.Frame();
}
BENCHMARK(BM_FrameBusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hb

BENCHMARK_MAIN();
