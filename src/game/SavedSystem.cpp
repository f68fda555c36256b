#include "game/SavedSystem.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void SavedSystem::Describe(ComponentInfo<SavedSystem>& info) {
  info.field("Salvataggio", &SavedSystem::Salvataggio)
      .field("Load", &SavedSystem::Load)
      .field("InCaricamento", &SavedSystem::InCaricamento)
      .field("InMenu", &SavedSystem::InMenu);
}

}  // namespace hb
