/*
 * Turns a request from Spawna into one drop at the blast's position on the following Update, while
 * Dext removes the blast.
 */
#include "bosses/MirinoExplosionScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void MirinoExplosionScript::Describe(ComponentInfo<MirinoExplosionScript>& info) {
  info.field("randomRicompensa", &MirinoExplosionScript::randomRicompensa)
      .field("SpawnWeapon", &MirinoExplosionScript::SpawnWeapon)
      .op("Spawna", &MirinoExplosionScript::Spawna)
      .op("Dext", &MirinoExplosionScript::Dext);
}

void MirinoExplosionScript::Update() {
  if (!SpawnWeapon) return;
  // Several calls to Spawna before this point still give a single drop.
  SpawnWeapon = false;
  randomRicompensa = Random::RangeInclusive(0, 5);
  Instantiate(randomRicompensa <= 3 ? TemplateNames::Cuore : TemplateNames::WeaponRandom,
              transform().Position(), 0.0f);
}

void MirinoExplosionScript::Spawna() {
  SpawnWeapon = true;
}

void MirinoExplosionScript::Dext() {
  // Has to come after the Update that answers Spawna, or the pending drop goes with the object.
  Destroy(&gameObject());
}

}  // namespace hb
