// An arena at its busiest: N zombies chasing the player along found paths through a walled
// room, and 2,000 player projectiles always in flight (topped up as they hit and expire). The
// figure that matters is the frame time against the 16.7 ms of a frame: "x_realtime" says how
// many times faster than real time the simulation runs on one core. Run:
//   build/bench/hb_bench_arena --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "enemies/Ai_Zombie.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/GameComponents.hpp"
#include "player/PlayerMove.hpp"
#include "weapons/Bullet2.hpp"

namespace hb {
namespace {

constexpr size_t kProjectiles = 2000;
constexpr float kW = 60, kH = 40;

struct Arena {
  /// flyingOnly: 2,000 shots always flying; otherwise 2,000 in the scene, flying or playing
  /// their impact.
  explicit Arena(int enemies, bool flyingOnly = true) : flyingOnly(flyingOnly) {
    RegisterEngineComponents();
    RegisterGameComponents();
    Log::SetSink([](Log::Level, const std::string&) {});
    scene = std::make_unique<Scene>(engine, "Arena");
    // The arena's own systems come first, as in a level's map.
    scene->Instantiate("GameManager");
    scene->Instantiate("LevelServices");
    scene->BeginBuild();
    // Outer walls and two rows of pillars.
    auto wall = [&](float x, float y, float w, float h) {
      GameObject* o = scene->CreateObject("Wall");
      o->transform().SetPosition({x, y, 0});
      o->AddComponent<Rigidbody2D>()->bodyType = BodyType::Static;
      o->AddComponent<BoxCollider2D>()->size = {w, h};
    };
    wall(kW / 2, -0.5f, kW, 1);
    wall(kW / 2, kH + 0.5f, kW, 1);
    wall(-0.5f, kH / 2, 1, kH);
    wall(kW + 0.5f, kH / 2, 1, kH);
    for (int i = 1; i < 6; ++i) {
      wall(i * kW / 6, kH / 3, 2, 2);
      wall(i * kW / 6, 2 * kH / 3, 2, 2);
    }
    scene->EndBuild();
    // The player stands still (nobody steers him) and is carried round the room by hand.
    player = scene->Instantiate("Player", {kW / 2, kH / 2, 0}, 0);
    if (auto* p = player->GetComponent<PlayerMove>()) p->Health = p->VitaMassima = 1000000;
    for (int i = 0; i < enemies; ++i) {
      GameObject* z = scene->Instantiate("Zombie1L", RandomPoint(), 0);
      if (!z) continue;
      // They chase from anywhere and never die, so the load stays the same all run.
      auto* brain = z->GetComponent<Ai_Zombie>();
      brain->DistanzaLook = 1000;
      brain->Health = 1e9f;
    }
    for (int i = 0; i < 60; ++i) Frame();
  }
  ~Arena() {
    scene.reset();
    Log::SetSink(nullptr);
  }
  Vec3 RandomPoint() {
    std::uniform_real_distribution<float> x(1, kW - 1), y(1, kH - 1);
    return {x(rng), y(rng), 0};
  }
  // Shots that hit something or reached the end of their flight play their impact and go by
  // themselves; new ones replace them, so 2,000 are always flying.
  void TopUp() {
    std::erase_if(shots, [this](const Handle<Bullet2>& h) {
      return !h || (flyingOnly && h->Stopped()) || h->gameObject().IsBeingDestroyed();
    });
    std::uniform_real_distribution<float> turn(0, 360);
    while (shots.size() < kProjectiles) {
      GameObject* s = scene->Instantiate("Bullet/0", RandomPoint(), turn(rng));
      Bullet2* b = s ? s->GetComponent<Bullet2>() : nullptr;
      if (!b) break;
      shots.emplace_back(b);
    }
  }
  void Frame() {
    t += 1.0 / 60.0;
    player->transform().SetPosition({kW / 2 + 20 * static_cast<float>(std::cos(t * 0.3)),
                                     kH / 2 + 12 * static_cast<float>(std::sin(t * 0.3)), 0});
    TopUp();
    engine.clock().BeginFrame(1.0 / 60.0);
    scene->Frame();
  }

  Engine engine;
  std::unique_ptr<Scene> scene;
  GameObject* player = nullptr;
  std::vector<Handle<Bullet2>> shots;
  std::mt19937 rng{7};
  bool flyingOnly = true;
  double t = 0;
};

void BM_ArenaFrame(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)));
  for (auto _ : state) arena.Frame();
  state.SetComplexityN(state.range(0));
  // Frames simulated per second of work, over the 60 a second of real time.
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArenaFrame)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same arena with 2,000 shots in the scene, flying or playing their impact (about two
// thirds are flying at any moment).
void BM_ArenaShotsInScene(benchmark::State& state) {
  Arena arena(static_cast<int>(state.range(0)), false);
  for (auto _ : state) arena.Frame();
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArenaShotsInScene)->Arg(200)->Unit(benchmark::kMillisecond);

// One shot placed from its template and removed again, in the arena without enemies: the
// price of each shot fired (the busy arena fires and loses about 90 a frame).
void BM_ShotLifecycle(benchmark::State& state) {
  Arena arena(0);
  for (auto _ : state) {
    GameObject* s = arena.scene->Instantiate("Bullet/0", arena.RandomPoint(), 0);
    arena.scene->Destroy(s);
    arena.engine.clock().BeginFrame(1.0 / 60.0);
    arena.scene->Frame();
  }
}
BENCHMARK(BM_ShotLifecycle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hb

BENCHMARK_MAIN();
