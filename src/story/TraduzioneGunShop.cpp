/*
 * Keeps one Text filled with a word taken from the DialogueManager. Start finds both objects, and
 * Update copies the word chosen by the flags on each call, so a word that changes in the manager
 * shows without any notice being sent here.
 */
#include "story/TraduzioneGunShop.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void TraduzioneGunShop::Describe(ComponentInfo<TraduzioneGunShop>& info) {
  info.field("Danno", &TraduzioneGunShop::Danno)
      .field("Velocita", &TraduzioneGunShop::Velocita)
      .field("Resistenza", &TraduzioneGunShop::Resistenza)
      .field("Usura", &TraduzioneGunShop::Usura)
      .field("Equipaggia", &TraduzioneGunShop::Equipaggia)
      .field("Abbandona", &TraduzioneGunShop::Abbandona)
      .field("Manager", &TraduzioneGunShop::Manager)
      .field("Testo", &TraduzioneGunShop::Testo);
}

void TraduzioneGunShop::Start() {
  // Both fields are described, yet the lookups here replace any value they were given. The Text
  // must be on this same object.
  Manager = FindObjectOfType<DialogueManager>();
  Testo = gameObject().GetComponent<Text>();
}

void TraduzioneGunShop::Update() {
  DialogueManager* d = Manager.Get();
  Text* t = Testo.Get();
  // With either object missing, the label keeps the text it has.
  if (!d || !t) return;
  // These are separate tests, not an else chain, so each set flag overwrites the one before: with
  // Danno and Usura both set, the label ends up with Usura. With no flag set the text is left
  // untouched.
  if (Danno) t->SetText(d->Danno);
  if (Velocita) t->SetText(d->Velocita);
  if (Resistenza) t->SetText(d->Resistenza);
  if (Usura) t->SetText(d->Usura);
  if (Equipaggia) t->SetText(d->Equipaggia);
  if (Abbandona) t->SetText(d->Abbandona);
}

}  // namespace hb
