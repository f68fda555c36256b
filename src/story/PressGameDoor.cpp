/*
 * Finds the linked door and, if there is one, marks it, then clears its key number and its lock
 * flag together.
 */
#include "story/PressGameDoor.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "story/Door.hpp"

namespace hb {

void PressGameDoor::Describe(ComponentInfo<PressGameDoor>& info) {
  info.field("Markatore", &PressGameDoor::Markatore).op("Action", &PressGameDoor::Action);
}

void PressGameDoor::Action() {
  Door* door = Markatore.Get();
  if (!door) return;
  door->MarkaPorta();
  door->NumeroChiave = 0;
  door->ChiusaAChiave = false;
}

}  // namespace hb
