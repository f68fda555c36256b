/*
 * Publishes the boss's health and its crosshair flag by name through the component description.
 */
#include "bosses/Turret_Boss.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void Turret_Boss::Describe(ComponentInfo<Turret_Boss>& info) {
  info.field("Health", &Turret_Boss::Health)
      .field("MirinoGiaattivo", &Turret_Boss::MirinoGiaattivo);
}

}  // namespace hb
