#include "story/DialogueManager.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void DialogueManager::Describe(ComponentInfo<DialogueManager>& info) {
  info.field("SpecialWeapon", &DialogueManager::SpecialWeapon)
      .op("StanzaInsanguinata", &DialogueManager::StanzaInsanguinata)
      .op("DonnaMorta", &DialogueManager::DonnaMorta)
      .op("DonnaMorta2", &DialogueManager::DonnaMorta2);
}

void DialogueManager::StanzaInsanguinata() {
  ++started;
}
void DialogueManager::DonnaMorta() {
  ++started;
}
void DialogueManager::DonnaMorta2() {
  ++started;
}

}  // namespace hb
