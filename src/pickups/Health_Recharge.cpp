/*
 * Raises the player's health on every entry into the trigger, through the handle found in Start;
 * no taken flag is kept and nothing is destroyed, so it can heal again.
 */
#include "pickups/Health_Recharge.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void Health_Recharge::Describe(ComponentInfo<Health_Recharge>& info) {
  info.field("VitaDaRicaricare", &Health_Recharge::VitaDaRicaricare)
      .field("PlayerScript", &Health_Recharge::PlayerScript);
}

void Health_Recharge::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
}

void Health_Recharge::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  // A Health of 9 still gets the amount, 10 or more gets nothing.
  PlayerMove* p = PlayerScript.Get();
  // The player's own limit to his containers applies in his next step.
  if (p && p->Health <= 9) p->Health += VitaDaRicaricare;
}

}  // namespace hb
