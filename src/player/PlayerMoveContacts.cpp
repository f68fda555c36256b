/*
 * Turns a touch into lost hearts, half-hits, shield wear or a story line, chosen by the other
 * object's tag. Both entry handlers read the shield once and then test rows that are not
 * exclusive, so one touch can match several. They change counters and start effects, but do not
 * decide a death. A tag can weigh differently in each handler: an unshielded EnemyBullet costs a
 * heart as a trigger, but one half-hit as a solid body.
 */
#include "player/PlayerMove.hpp"

#include <string>

#include "effects/SimpleFlash.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/AnimationEvents.hpp"
#include "player/ScudoAniimationEvent.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void PlayerMove::OnTriggerEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  // Held in a local so that the rows below judge the touch by the shield as it was at first
  // contact, even if wear in an earlier row changes it.
  const bool shielded = attivaScudo;
  // Every row that matches applies, in this order.
  if (tag == Tags::DamagePlayer && !shielded) {
    Health -= 1;
    AnimTrigger("shok");
    StopPlayer = true;  // released by the end of the shock animation
  }
  if ((tag == Tags::HitPlayer || tag == Tags::EnemyBullet) && !shielded) {
    Health -= 1;
    AnimTrigger("colpito");
    Instantiate(TemplateNames::BloodPlayer, Body().Position(), 0.0f);
  }
  if (tag == Tags::CeckPoint) Spawnpoint = Body().Position();
  if (tag == Tags::SavedPoint) Spawnpoint = other.transform().Position();
  if (tag == Tags::RobotCollider && !shielded) {
    ColpoMassimo += 1;
    AnimTrigger("Shook");
  }
  if (tag == Tags::ColliderDroide && !shielded) {
    ColpoMassimo += 1;
    if (AnimationEvents* a = AnimationSound.Get()) a->RobotColpito1();
    Flashing();
  }
  if ((tag == Tags::ColliderDroide || tag == Tags::RobotCollider || tag == Tags::HitPlayer ||
       tag == Tags::DamagePlayer) &&
      shielded)
    ShieldWear(DannoScudo);
  // Touching the chest again restarts the five seconds; OnTriggerExit ends the block early.
  if (tag == Tags::Baule) {
    ShootActive = false;
    TimeRiattivaShoot = 5.0f;
  }
  // Unshielded, 3 hearts become -47, so Health can be far below zero after this row. Shielded,
  // strength 80 becomes 30, and a heart and a half-hit still go.
  if (tag == Tags::Explosion && !DisattivaExpDeath) {
    if (!shielded) {
      Health -= 50;
    } else {
      ColpoMassimo += 1;
      Health -= 1;
      ScudoHealth -= 50;
      if (SimpleFlash* f = FlashScudo.Get()) f->Flash();
      Flashing();
      if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
    }
  }
  if (tag == Tags::StanzaDialogo)
    if (DialogueManager* d = DManager.Get()) d->Tell("StanzaInsanguinata");
  if (tag == Tags::CollOcto && !shielded) {
    ColpoMassimo += 2;
    Flashing();
  }
  if (tag == Tags::DonnaMorta) {
    if (DialogueManager* d = DManager.Get()) {
      if (Donna == 0)
        d->Tell("DonnaMorta");
      else if (Donna == 1)
        d->Tell("DonnaMorta2");
    }
  }
  // Twice the ordinary wear mirrors the two half-hits taken without a shield: 20 strength at the
  // default DannoScudo of 10.
  if (tag == Tags::CollOcto && shielded) ShieldWear(2 * DannoScudo);
}

void PlayerMove::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::Baule)) ShootActive = true;
}

void PlayerMove::OnCollisionEnter(Collision2D& collision) {
  const std::string& tag = collision.gameObject().Tag();
  const bool shielded = attivaScudo;
  if (tag == Tags::EnemyBullet && !shielded) {
    ColpoMassimo += 1;
    Flashing();
  }
  if (tag == Tags::EnemyRazzo && !shielded) {
    Health -= 1;
    ColpoMassimo += 1;
    if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
    Flashing();
  }
  if ((tag == Tags::EnemyRazzo || tag == Tags::EnemyBullet) && shielded) ShieldWear(DannoScudo);
}

}  // namespace hb
