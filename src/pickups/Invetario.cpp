/*
 * Copies the sprite at index Count to the HUD image on every update, so whoever changes Count
 * needs no redraw call.
 */
#include "pickups/Invetario.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Image.hpp"

namespace hb {

void Invetario::Describe(ComponentInfo<Invetario>& info) {
  info.field("Render", &Invetario::Render)
      .field("Count", &Invetario::Count)
      .field("Sprite", &Invetario::Sprites)
      .op("Scheda1", &Invetario::Scheda1)
      .op("Scheda2", &Invetario::Scheda2)
      .op("Scheda3", &Invetario::Scheda3)
      .op("ChiaveSA", &Invetario::ChiaveSA)
      .op("EliminaTutto", &Invetario::EliminaTutto);
}

void Invetario::Update() {
  Image* r = Render.Get();
  // Showing every value from 0 to 4 takes five sprites; a Count outside the list leaves the
  // previous picture in place.
  if (r && Count >= 0 && Count < static_cast<int>(Sprites.size()))
    r->sprite = Sprites[static_cast<size_t>(Count)];
}

}  // namespace hb
