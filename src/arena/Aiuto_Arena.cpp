#include "arena/Aiuto_Arena.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void Aiuto_Arena::Describe(ComponentInfo<Aiuto_Arena>& info) {
  info.field("open", &Aiuto_Arena::open).op("Attiva", &Aiuto_Arena::Attiva);
}

void Aiuto_Arena::Attiva() {
  open = true;
}

}  // namespace hb
