/*
 * Offers one weapon on the floor, settles its number and wear at start, and then waits for a
 * trigger contact. Contact with the player passes both values to the GameManager, while contact
 * with either of two other tags just removes the pickup. A pickup with Randomizza set also counts
 * down and expires by itself. These endings share gone_, and whichever comes first shuts out the
 * rest.
 */
#include "pickups/WeaponTrigger.hpp"

#include <cstddef>

#include "arena/ArenaScript.hpp"
#include "audio/SoundManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void WeaponTrigger::Describe(ComponentInfo<WeaponTrigger>& info) {
  info.field("NumeroArma", &WeaponTrigger::NumeroArma)
      .field("Manager", &WeaponTrigger::Manager)
      .field("ResistenzaQuantita", &WeaponTrigger::ResistenzaQuantita)
      .field("Randomizza", &WeaponTrigger::Randomizza)
      .field("timer", &WeaponTrigger::timer)
      .field("RandomizzaArena", &WeaponTrigger::RandomizzaArena)
      .field("RArena", &WeaponTrigger::RArena);
}

void WeaponTrigger::Awake() {
  RArena = Random::RangeInclusive(0, 19);
}

void WeaponTrigger::Start() {
  Manager = FindObjectOfType<GameManager>();
  // RandomizzaArena takes precedence: with both switches set, the wear stays as placed, yet the
  // countdown in Update still runs.
  if (RandomizzaArena) {
    // Each listed weapon comes one time in twenty; otherwise the weapon placed stays.
    if (RArena <= 7) NumeroArma = kArenaList[RArena];
  } else if (Randomizza) {
    NumeroArma = Random::RangeInclusive(1, 12);
    ResistenzaQuantita = static_cast<float>(Random::RangeInclusive(20, 59));
  }
  GameManager* gm = Manager.Get();
  SpriteRenderer* look = GetComponent<SpriteRenderer>();
  // The weapon number indexes the sprite list directly, and one outside it leaves the sprite as it
  // was. The sign is tested before the cast because a negative int would become a huge size_t.
  if (gm && look && NumeroArma >= 0 && static_cast<size_t>(NumeroArma) < gm->ImmagineArma.size())
    look->sprite = gm->ImmagineArma[static_cast<size_t>(NumeroArma)];
}

void WeaponTrigger::Update() {
  if (!Randomizza || gone_) return;
  timer -= Time::deltaTime();
  if (timer <= 0) {
    // Set before the delayed removal, so that no contact in the remaining 0.01 s can still hand
    // the weapon over.
    gone_ = true;
    Destroy(&gameObject(), 0.01f);
    Instantiate(TemplateNames::Part, transform().Position(), 0.0f);
  }
}

void WeaponTrigger::OnTriggerEnter(Collider2D& other) {
  if (gone_) return;
  const GameObject& o = other.gameObject();
  if (o.CompareTag(Tags::Player)) Take();
  if (o.CompareTag(Tags::Coll_Melma) || o.CompareTag(Tags::DestroyWeapon)) {
    gone_ = true;
    Destroy(&gameObject());
    // A reward swept off the floor by the arena's clean-up zone is dropped again elsewhere.
    if (o.CompareTag(Tags::DestroyWeapon))
      if (ArenaScript* arena = FindObjectOfType<ArenaScript>()) arena->RicompesaB = true;
  }
}

void WeaponTrigger::Take() {
  GameManager* gm = Manager.Get();
  // Without a manager the pickup stays on the floor and gone_ stays false, so a later contact can
  // try again.
  if (!gm) return;
  gone_ = true;  // a second collider of the player in the same step takes nothing more
  // Called while numeroArma and ResistenzaWeapon still hold their old values; placed after the two
  // writes, it would find the new weapon there instead.
  gm->WeaponSelect();
  gm->numeroArma = NumeroArma;
  gm->ResistenzaWeapon = ResistenzaQuantita;
  if (SoundManager* sm = FindObjectOfType<SoundManager>()) sm->RicaricaS();
  if (DialogueManager* d = FindObjectOfType<DialogueManager>()) {
    if (Randomizza)
      d->Tell("ArmaRandom");
    else
      gm->Messaggio(d->MessaggioArma);
  }
  Destroy(&gameObject());
}

}  // namespace hb
