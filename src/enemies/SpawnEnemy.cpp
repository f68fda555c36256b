#include "enemies/SpawnEnemy.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/time/Random.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void SpawnEnemy::Describe(ComponentInfo<SpawnEnemy>& info) {
  info.field("SpawnPoint", &SpawnEnemy::SpawnPoint)
      .atLeast(kPoints)
      .field("EnemyPrefabs", &SpawnEnemy::EnemyPrefabs)
      .field("Spawna", &SpawnEnemy::Spawna)
      .field("StopSpawn", &SpawnEnemy::StopSpawn);
}

void SpawnEnemy::Start() {
  // A short list would leave part of the ambush unplaced; refuse the whole of it, loudly.
  if (SpawnPoint.size() < kPoints) {
    Log::Error("object \"", gameObject().Path(), "\": SpawnEnemy.SpawnPoint holds ",
               SpawnPoint.size(), " points, at least ", kPoints,
               " are needed; this ambush will not fire");
    refused_ = true;
  }
  if (EnemyPrefabs.empty()) {
    Log::Error("object \"", gameObject().Path(),
               "\": SpawnEnemy.EnemyPrefabs is empty; this ambush will not fire");
    refused_ = true;
  }
}

void SpawnEnemy::OnTriggerEnter(Collider2D& other) {
  const GameObject& o = other.gameObject();
  if (o.CompareTag(Tags::Player) || o.CompareTag(Tags::Altri)) Spawna = true;
}

void SpawnEnemy::Update() {
  if (!Spawna || !StopSpawn || refused_) return;
  Destroy(&gameObject());
  Spawna = false;
  for (size_t i = 0; i < kPoints && i < SpawnPoint.size(); ++i) {
    // One draw per point, even where the point is missing, so the draws stay in step.
    const TemplateRef& pick =
        EnemyPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(EnemyPrefabs.size())))];
    GameObject* at = SpawnPoint[i].Get();
    if (!at || pick.Empty()) continue;
    Instantiate(pick.name, at->transform().Position(), 0.0f);
  }
}

}  // namespace hb
