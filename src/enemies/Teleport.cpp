/*
 * Update acts on flags that the scene and the animation leave for it. The flash calls
 * InstanziaEnemy, which only raises Instanzia; the next Update places the monster named by
 * randomEnemy, or the object of an object teleport, and lowers the flag so that one flash places
 * one thing. The animation then ends in dex, which removes the teleport or just its effect.
 */
#include "enemies/Teleport.hpp"

#include <iterator>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void Teleport::Describe(ComponentInfo<Teleport>& info) {
  info.field("randomEnemy", &Teleport::randomEnemy)
      .field("randomizza", &Teleport::randomizza)
      .field("Instanzia", &Teleport::Instanzia)
      .field("disattiva", &Teleport::disattiva)
      .field("RandomizzaZombie", &Teleport::RandomizzaZombie)
      .field("OggettoDaSpawnare", &Teleport::OggettoDaSpawnare)
      .field("MonsterSpown", &Teleport::MonsterSpown)
      .field("OggettiArena", &Teleport::OggettiArena)
      .op("InstanziaEnemy", &Teleport::InstanziaEnemy)
      .op("dex", &Teleport::dex)
      .op("InstanziaOggettoDaSpawnare", &Teleport::InstanziaOggettoDaSpawnare);
}

std::string_view Teleport::Monster(int index) {
  // The table has nine entries, so 0..8 name a template; 9 or -1 yields an empty name, which
  // Update skips.
  if (index < 0 || index >= static_cast<int>(std::size(kMonsters))) return {};
  return kMonsters[index];
}

void Teleport::Update() {
  if (!MonsterSpown) {
    if (Instanzia && !disattiva) InstanziaOggettoDaSpawnare();
    Instanzia = false;
    return;
  }
  if (disattiva) return;
  if (Instanzia) {
    std::string_view name = Monster(randomEnemy);
    if (!name.empty()) Instantiate(name, transform().Position(), 0.0f);
    Instanzia = false;
  }
  // Drawn on the first frame, long before the flash.
  if (randomizza) {
    randomEnemy = Random::RangeInclusive(0, 8);
    randomizza = false;
  }
  // Runs after the full draw, so when both flags are set the 5..8 result stands.
  if (RandomizzaZombie) {
    randomEnemy = Random::RangeInclusive(5, 8);
    RandomizzaZombie = false;
  }
}

void Teleport::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Coll_Melma)) return;
  // Update checks this flag, so a placement already due is dropped even if a frame runs before the
  // removal.
  disattiva = true;
  Destroy(&gameObject());
}

void Teleport::InstanziaEnemy() {
  Instanzia = true;
}

void Teleport::dex() {
  if (!OggettiArena) {
    Destroy(&gameObject());
    return;
  }
  // The placed object lives on under the teleport; only the effect goes.
  if (Animator* a = GetComponent<Animator>()) Destroy(a);
  if (SpriteRenderer* r = GetComponent<SpriteRenderer>()) Destroy(r);
  Destroy(this);
}

void Teleport::InstanziaOggettoDaSpawnare() {
  if (OggettoDaSpawnare.Empty()) return;
  Instantiate(OggettoDaSpawnare.name, transform().Position(), 0.0f,
              OggettiArena ? &transform() : nullptr);
}

}  // namespace hb
