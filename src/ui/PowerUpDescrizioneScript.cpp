/*
 * Keeps a shop label filled with the description of the flagged power-up. Start finds the text
 * source and the label, and Update copies the matching string across.
 */
#include "ui/PowerUpDescrizioneScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void PowerUpDescrizioneScript::Describe(ComponentInfo<PowerUpDescrizioneScript>& info) {
  info.field("Testo", &PowerUpDescrizioneScript::Testo)
      .field("Drone", &PowerUpDescrizioneScript::Drone)
      .field("Batteria", &PowerUpDescrizioneScript::Batteria)
      .field("Cuore", &PowerUpDescrizioneScript::Cuore)
      .field("scudo", &PowerUpDescrizioneScript::scudo)
      .field("EMP", &PowerUpDescrizioneScript::EMP)
      .field("Extralife", &PowerUpDescrizioneScript::Extralife)
      .field("ModuloRicarica", &PowerUpDescrizioneScript::ModuloRicarica)
      .field("DManager", &PowerUpDescrizioneScript::DManager);
}

void PowerUpDescrizioneScript::Start() {
  DManager = FindObjectOfType<DialogueManager>();
  if (!Testo) Testo = gameObject().GetComponent<Text>();
}

// Runs every frame, so changed flags or strings show up at once. The checks are separate, not
// else-if: with Drone and EMP both set, the drone text is written first and the EMP text replaces
// it. With no flag set the label keeps its text.
void PowerUpDescrizioneScript::Update() {
  const DialogueManager* d = DManager.Get();
  Text* t = Testo.Get();
  if (!d || !t) return;
  if (Drone) t->SetText(d->DescrizioneDrone);
  if (Batteria) t->SetText(d->DescrizioneBatteria);
  if (Cuore) t->SetText(d->DescrizioneCuore);
  if (scudo) t->SetText(d->DescrizioneScudo);
  if (EMP) t->SetText(d->DescrizioneEMP);
  if (Extralife) t->SetText(d->DescrizioneExtralife);
  if (ModuloRicarica) t->SetText(d->DescrizioneRicarica);
}

}  // namespace hb
