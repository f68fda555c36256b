/*
 * When its flag is up, draws one template and one point independently and creates the object
 * there, so a pair may repeat from one request to the next.
 */
#include "arena/RandomizzaOggettiArena.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"

namespace hb {

void RandomizzaOggettiArena::Describe(ComponentInfo<RandomizzaOggettiArena>& info) {
  info.field("OggettodaSpawnare", &RandomizzaOggettiArena::OggettodaSpawnare)
      .field("PointSpawn", &RandomizzaOggettiArena::PointSpawn)
      .field("Spawna", &RandomizzaOggettiArena::Spawna);
}

void RandomizzaOggettiArena::Update() {
  if (!Spawna) return;
  // Lowered before the checks, so a request that meets an empty list, an empty template or a
  // vanished point is dropped, not retried each frame.
  Spawna = false;
  if (OggettodaSpawnare.empty() || PointSpawn.empty()) return;
  const TemplateRef& pick = OggettodaSpawnare[static_cast<size_t>(
      Random::Range(0, static_cast<int>(OggettodaSpawnare.size())))];
  GameObject* at =
      PointSpawn[static_cast<size_t>(Random::Range(0, static_cast<int>(PointSpawn.size())))].Get();
  if (at && !pick.Empty()) Instantiate(pick.name, at->transform().Position(), 0.0f);
}

}  // namespace hb
