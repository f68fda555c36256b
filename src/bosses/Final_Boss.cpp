/*
 * Registers the boss's two fields by name; no behaviour runs here.
 */
#include "bosses/Final_Boss.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void Final_Boss::Describe(ComponentInfo<Final_Boss>& info) {
  info.field("Health", &Final_Boss::Health).field("MirinoGiaattivo", &Final_Boss::MirinoGiaattivo);
}

}  // namespace hb
