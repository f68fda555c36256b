/*
 * A touch by the player hands over the bomb, saves it and removes the object; if he already has
 * one, the pickup stays and can be touched again later.
 */
#include "pickups/EmpPickup.hpp"

#include "audio/SoundManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void EmpPickup::Describe(ComponentInfo<EmpPickup>&) {}

void EmpPickup::OnTriggerEnter(Collider2D& other) {
  if (taken_ || !other.gameObject().CompareTag(Tags::Player)) return;
  GameManager* gm = FindObjectOfType<GameManager>();
  if (!gm || gm->BombaEmp > 0) return;  // one bomb at a time
  // From here on, another trigger call on this object returns at the first check.
  taken_ = true;
  gm->BombaEmp = 1;
  gm->SalvaEMP();
  if (SoundManager* sm = FindObjectOfType<SoundManager>()) sm->RicaricaS();
  Destroy(&gameObject());
}

}  // namespace hb
