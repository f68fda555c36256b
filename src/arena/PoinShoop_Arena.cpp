/*
 * Places a weapon offer at one of several spots on some starts and none on others. Start makes
 * both draws, and Rimuovi removes this object on request.
 */
#include "arena/PoinShoop_Arena.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"

namespace hb {

void PoinShoop_Arena::Describe(ComponentInfo<PoinShoop_Arena>& info) {
  info.field("Weapon", &PoinShoop_Arena::Weapon)
      .field("PositionWeapons", &PoinShoop_Arena::PositionWeapons)
      .field("Randoms", &PoinShoop_Arena::Randoms)
      .op("Rimuovi", &PoinShoop_Arena::Rimuovi);
}

void PoinShoop_Arena::Start() {
  Randoms = Random::Range(0, 5);
  // Range leaves out its upper end, so Randoms is 0 to 4 and the offer appears on 0 or 1, two
  // times in five.
  if (Randoms > 1 || PositionWeapons.empty() || Weapon.Empty()) return;
  GameObject* at = PositionWeapons[static_cast<size_t>(
                                       Random::Range(0, static_cast<int>(PositionWeapons.size())))]
                       .Get();
  // The chosen spot may be an empty handle; then nothing is placed and no other spot is tried.
  if (at) Instantiate(Weapon.name, at->transform().Position(), 0.0f);
}

void PoinShoop_Arena::Rimuovi() {
  Destroy(&gameObject());
}

}  // namespace hb
