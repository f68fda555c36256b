/*
 * On contact with the ship, hides the pilot at once, schedules his removal and sets the ship
 * animator's start flag.
 */
#include "bosses/FinalBoss_Player.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void FinalBoss_Player::Describe(ComponentInfo<FinalBoss_Player>& info) {
  info.field("shipAnim", &FinalBoss_Player::shipAnim);
}

void FinalBoss_Player::OnTriggerEnter(Collider2D& other) {
  if (!other.gameObject().CompareTag(Tags::Ship)) return;
  if (SpriteRenderer* r = gameObject().GetComponentInChildren<SpriteRenderer>())
    r->SetEnabled(false);
  // The hidden object lives on for half a second. A pilot without a sprite still gets this far and
  // launches the ship.
  Destroy(&gameObject(), 0.5f);
  if (Animator* a = shipAnim.Get()) a->SetBool("start", true);
}

}  // namespace hb
