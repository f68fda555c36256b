// The cost of a frame with many path agents chasing one moving target through a 60 x 40 room
// cut by wall rows with doors, each agent on a dynamic body, and the cost of one search across
// the room. Run:
//   build/bench/hb_bench_nav --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/nav/NavSystem.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/time/Time.hpp"

namespace hb {
namespace {

/// Runs laps around the room so the chasers keep finding new ways through the doors.
class Runner : public Component {
 public:
  static void Describe(ComponentInfo<Runner>&) {}
  float t = 0;
  void Update() override {
    t += Time::deltaTime();
    // An ellipse over the whole room: it crosses every wall row through its doors' rows.
    Vec2 p{30 + 26 * std::cos(t * 0.15f), -20 + 17 * std::sin(t * 0.15f)};
    transform().SetPosition({p, 0});
  }
};

struct Room {
  explicit Room(int agents) {
    RegisterEngineComponents();
    ComponentRegistry::Global().Add<Runner>("BenchRunner");
    scene = std::make_unique<Scene>(engine, "NavBench");
    scene->BeginBuild();
    // The room [0, 60] x [-40, 0]: outer walls, and three wall rows with three doors each.
    Wall(0, -1, 60, 0);
    Wall(0, -40, 60, -39);
    Wall(0, -39, 1, -1);
    Wall(59, -39, 60, -1);
    const float doors[3][3] = {{8, 28, 48}, {16, 36, 52}, {4, 24, 44}};
    for (int row = 0; row < 3; ++row) {
      float y = -10.0f * (row + 1);
      float x = 1;
      for (float d : doors[row]) {
        Wall(x, y - 1, d, y);
        x = d + 3;  // doors three units wide
      }
      Wall(x, y - 1, 59, y);
    }
    GameObject* target = scene->CreateObject("Target");
    target->SetTag("PlayerHit");
    target->AddComponent<Runner>();
    // Agents on a lattice over the four bands.
    for (int i = 0; i < agents; ++i) {
      int band = i % 4, k = i / 4;
      Vec2 p{3.0f + static_cast<float>(k % 27) * 2.0f,
             -3.0f - 10.0f * band - static_cast<float>(k / 27) * 2.0f};
      GameObject* o = scene->CreateObject("Agent");
      o->transform().SetPosition({p, 0});
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->constraints = kFreezeRotation;
      o->AddComponent<CircleCollider2D>()->radius = 0.25f;
      auto* ai = o->AddComponent<AIPath>();
      ai->repathRate = 0.5f + 0.01f * static_cast<float>(i % 10);  // not all in one frame
      o->AddComponent<AIDestinationSetter>()->SeguiPlayer = true;
    }
    scene->EndBuild();
    for (int i = 0; i < 120; ++i) Frame();
  }
  ~Room() { scene.reset(); }
  void Wall(float x0, float y0, float x1, float y1) {
    GameObject* o = scene->CreateObject("Wall");
    o->transform().SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0});
    o->AddComponent<BoxCollider2D>()->size = {x1 - x0, y1 - y0};
  }
  void Frame() {
    engine.clock().BeginFrame(1.0 / 60.0);
    scene->Frame();
  }
  Engine engine;
  std::unique_ptr<Scene> scene;
};

void BM_NavChase(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  uint64_t searches = room.scene->nav().TotalSearches();
  int64_t frames = 0;
  for (auto _ : state) {
    room.Frame();
    ++frames;
  }
  state.counters["searches_per_frame"] =
      benchmark::Counter(static_cast<double>(room.scene->nav().TotalSearches() - searches) /
                         static_cast<double>(std::max<int64_t>(frames, 1)));
  state.SetComplexityN(state.range(0));
}
// A fixed number of frames, so every size covers the same ten seconds of the chase.
BENCHMARK(BM_NavChase)
    ->Iterations(600)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

/// One search from the bottom left corner to the top right one, through three doors.
void BM_NavSearchAcrossRoom(benchmark::State& state) {
  Room room(0);
  Path p;
  room.scene->nav().Search({3, -37}, {57, -3}, p);  // builds the grid
  for (auto _ : state) {
    room.scene->nav().Search({3, -37}, {57, -3}, p);
    benchmark::DoNotOptimize(p.vectorPath.data());
  }
  state.counters["waypoints"] = static_cast<double>(p.vectorPath.size());
}
BENCHMARK(BM_NavSearchAcrossRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hb

BENCHMARK_MAIN();
