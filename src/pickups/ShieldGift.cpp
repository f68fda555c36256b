/*
 * Sets the player's shield once at start, then keeps this object on his body's position until its
 * lifetime ends.
 */
#include "pickups/ShieldGift.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void ShieldGift::Describe(ComponentInfo<ShieldGift>& info) {
  info.field("strength", &ShieldGift::strength).field("lifetime", &ShieldGift::lifetime);
}

void ShieldGift::Start() {
  player_ = FindObjectOfType<PlayerMove>();
  // The value is assigned, not added: a shield at 40 becomes 100 with the default strength, not
  // 140.
  if (PlayerMove* p = player_.Get()) p->ScudoHealth = strength;
  Destroy(&gameObject(), lifetime);
}

void ShieldGift::LateUpdate() {
  if (PlayerMove* p = player_.Get()) transform().SetPosition(p->Body().Position());
}

}  // namespace hb
