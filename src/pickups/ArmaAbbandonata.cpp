/*
 * Update copies the player's action pulse into Press, OnTriggerStay uses it to open the panel and
 * clears Attivapannello, and OnTriggerExit sets that flag again before it turns down whatever is
 * still open.
 */
#include "pickups/ArmaAbbandonata.hpp"

#include "arena/Baule_Ricompensa_Script.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "pickups/WeaponRaccogli.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void ArmaAbbandonata::Describe(ComponentInfo<ArmaAbbandonata>& info) {
  info.field("pannello", &ArmaAbbandonata::pannello)
      .field("Attivapannello", &ArmaAbbandonata::Attivapannello)
      .field("Press", &ArmaAbbandonata::Press)
      .field("PlayerScript", &ArmaAbbandonata::PlayerScript);
}

void ArmaAbbandonata::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
}

void ArmaAbbandonata::Update() {
  if (PlayerMove* p = PlayerScript.Get()) Press = p->Azione;
}

void ArmaAbbandonata::OnTriggerStay(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  GameObject* panel = pannello.Get();
  // With no panel the flag stays set, so the visit's one opening is not used up.
  if (!Attivapannello || !Press || !panel) return;
  panel->SetActive(true);
  Attivapannello = false;
  // No shot slips out in the frame the panel opens.
  if (PlayerMove* p = PlayerScript.Get()) WeaponRaccogli::FermaSparo(*p);
}

void ArmaAbbandonata::OnTriggerExit(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  // Set before the early return below, so a visit whose panel was already closed still allows the
  // next opening.
  Attivapannello = true;
  GameObject* panel = pannello.Get();
  if (!panel || !panel->ActiveInHierarchy()) return;
  // An offer whose RaccogliArma tests false is passed over, and the chest reward is looked up
  // instead.
  if (WeaponRaccogli* offer = panel->GetComponentInParent<WeaponRaccogli>();
      offer && offer->RaccogliArma)
    offer->Abbandona();
  else if (Baule_Ricompensa_Script* reward = panel->GetComponentInParent<Baule_Ricompensa_Script>())
    reward->Abbandona();
}

}  // namespace hb
