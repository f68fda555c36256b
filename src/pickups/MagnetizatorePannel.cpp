/*
 * Stops game time while a newly found weapon is announced, and starts it again on confirmation or
 * removal. Awake pauses and fills the panel with whatever station it can find, then Open replaces
 * that with the station that created it and redraws the picture. Selected resumes time, tells the
 * station to go and destroys the panel.
 */
#include "pickups/MagnetizatorePannel.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "pickups/Magnetizatore.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void MagnetizatorePannel::Describe(ComponentInfo<MagnetizatorePannel>& info) {
  info.field("NumeroArmaSpeciale", &MagnetizatorePannel::NumeroArmaSpeciale)
      .field("ArmaSpeciale", &MagnetizatorePannel::ArmaSpeciale)
      .field("MagnetizatoreScript", &MagnetizatorePannel::MagnetizatoreScript)
      .field("ImaginePistol", &MagnetizatorePannel::ImaginePistol)
      .field("TestoArmaSpeciale", &MagnetizatorePannel::TestoArmaSpeciale)
      .op("Selected", &MagnetizatorePannel::Selected);
}

void MagnetizatorePannel::Awake() {
  Time::SetTimeScale(0);  // the game pauses until the panel is confirmed
  paused_ = true;
  // Covers a panel that nobody calls Open on; an assigned station is kept.
  if (!MagnetizatoreScript) MagnetizatoreScript = FindObjectOfType<Magnetizatore>();
  ShowWeapon();
  if (Text* t = TestoArmaSpeciale.Get())
    if (DialogueManager* d = FindObjectOfType<DialogueManager>()) t->SetText(d->SpecialWeapon);
}

void MagnetizatorePannel::Open(Magnetizatore& station) {
  MagnetizatoreScript = &station;
  ShowWeapon();
}

void MagnetizatorePannel::ShowWeapon() {
  Magnetizatore* station = MagnetizatoreScript.Get();
  Image* image = ImaginePistol.Get();
  if (!station || !image) return;
  // Weapon 15 gives entry 0 and 19 gives entry 4. Weapon 20 would give 5, but is sent to entry 2,
  // the picture weapon 17 uses. An entry outside the list leaves the image unchanged.
  int entry = station->NumeroArma == 20 ? 2 : station->NumeroArma - 15;
  if (entry >= 0 && entry < static_cast<int>(ArmaSpeciale.size()))
    image->sprite = ArmaSpeciale[static_cast<size_t>(entry)];
}

void MagnetizatorePannel::Selected() {
  Time::SetTimeScale(1);
  // Cleared so that OnDestroy does not set the time scale a second time, which could undo a pause
  // begun in between.
  paused_ = false;
  if (Magnetizatore* station = MagnetizatoreScript.Get()) station->Dext();
  Destroy(&gameObject());
}

void MagnetizatorePannel::OnDestroy() {
  // Removed before it was confirmed: the game must not stay paused.
  if (paused_) Time::SetTimeScale(1);
}

}  // namespace hb
