/*
 * Equips a special weapon on touch and records that it was found. The trigger handler changes the
 * game manager's weapon state, opens the announcement panel and saves the flags; the panel later
 * calls Dext, which saves again and removes the station. In a later scene Start reads the same
 * flag and removes the station at once.
 */
#include "pickups/Magnetizatore.hpp"

#include "audio/SoundManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "pickups/MagnetizatorePannel.hpp"

namespace hb {

void Magnetizatore::Describe(ComponentInfo<Magnetizatore>& info) {
  info.field("NumeroArma", &Magnetizatore::NumeroArma)
      .field("Manager", &Magnetizatore::Manager)
      .op("Dext", &Magnetizatore::Dext)
      .op("LoadWeapon", &Magnetizatore::LoadWeapon);
}

// Returns a pointer into the given manager, so one lookup serves both reading and setting; callers
// must check for null, which any number outside 15-20 gives.
int* Magnetizatore::Flag(GameManager& gm, int weapon) {
  switch (weapon) {
    case 15:
      return &gm.ArmaSpeciale1;
    case 16:
      return &gm.ArmaSpeciale2;
    case 17:
      return &gm.ArmaSpeciale3;
    case 18:
      return &gm.ArmaSpeciale4;
    case 19:
      return &gm.ArmaSpeciale5;
    case 20:
      return &gm.ArmaSpeciale6;
    default:
      return nullptr;
  }
}

void Magnetizatore::Start() {
  Manager = FindObjectOfType<GameManager>();
  GameManager* gm = Manager.Get();
  int* flag = gm ? Flag(*gm, NumeroArma) : nullptr;
  if (flag && *flag == 1) Destroy(&gameObject());  // found before
}

void Magnetizatore::OnTriggerEnter(Collider2D& other) {
  if (taken_ || !other.gameObject().CompareTag(Tags::Player)) return;
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // Set only once a manager is known, so a touch without one does not use up the station.
  taken_ = true;
  // This has to come before numeroArma is overwritten, or the weapon in hand would be lost instead
  // of moved.
  gm->WeaponSelect();  // the active weapon becomes the reserve
  gm->numeroArma = NumeroArma;
  gm->ResistenzaWeapon = 100;
  if (SoundManager* sm = FindObjectOfType<SoundManager>()) sm->RicaricaS();
  if (GameObject* panel = Instantiate(TemplateNames::SpecialWeapon))
    if (auto* p = panel->GetComponentInChildren<MagnetizatorePannel>(true)) p->Open(*this);
  // The flag must be set before the save below for the find to be included.
  if (int* flag = Flag(*gm, NumeroArma)) *flag = 1;
  gm->SalvaArmaSpeciale();
}

void Magnetizatore::Dext() {
  if (GameManager* gm = Manager.Get()) gm->SalvaArmaSpeciale();
  Destroy(&gameObject());
}

}  // namespace hb
