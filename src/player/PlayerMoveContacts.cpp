#include "player/PlayerMove.hpp"

#include <string>

#include "effects/SimpleFlash.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "player/AnimationEvents.hpp"
#include "player/ScudoAniimationEvent.hpp"
#include "story/DialogueManager.hpp"

namespace hb {

void PlayerMove::OnTriggerEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().Tag();
  const bool shielded = attivaScudo;
  // Every row that matches applies, in this order.
  if (tag == "DamagePlayer" && !shielded) {
    Health -= 1;
    AnimTrigger("shok");
    StopPlayer = true;  // released by the end of the shock animation
  }
  if ((tag == "HitPlayer" || tag == "EnemyBullet") && !shielded) {
    Health -= 1;
    AnimTrigger("colpito");
    Instantiate("blood_Player", Body().Position(), 0.0f);
  }
  if (tag == "CeckPoint") Spawnpoint = Body().Position();
  if (tag == "SavedPoint") Spawnpoint = other.transform().Position();
  if (tag == "RobotCollider" && !shielded) {
    ColpoMassimo += 1;
    AnimTrigger("Shook");
  }
  if (tag == "ColliderDroide" && !shielded) {
    ColpoMassimo += 1;
    if (AnimationEvents* a = AnimationSound.Get()) a->RobotColpito1();
    Flashing();
  }
  if ((tag == "ColliderDroide" || tag == "RobotCollider" || tag == "HitPlayer" ||
       tag == "DamagePlayer") &&
      shielded)
    ShieldWear(DannoScudo);
  if (tag == "Baule") {
    ShootActive = false;
    TimeRiattivaShoot = 5.0f;
  }
  if (tag == "Explosion" && !DisattivaExpDeath) {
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
  if (tag == "StanzaDialogo")
    if (DialogueManager* d = DManager.Get()) d->StanzaInsanguinata();
  if (tag == "collOcto" && !shielded) {
    ColpoMassimo += 2;
    Flashing();
  }
  if (tag == "DonnaMorta") {
    if (DialogueManager* d = DManager.Get()) {
      if (Donna == 0)
        d->DonnaMorta();
      else if (Donna == 1)
        d->DonnaMorta2();
    }
  }
  if (tag == "collOcto" && shielded) ShieldWear(2 * DannoScudo);
}

void PlayerMove::OnTriggerExit(Collider2D& other) {
  if (other.gameObject().CompareTag("Baule")) ShootActive = true;
}

void PlayerMove::OnCollisionEnter(Collision2D& collision) {
  const std::string& tag = collision.gameObject().Tag();
  const bool shielded = attivaScudo;
  if (tag == "EnemyBullet" && !shielded) {
    ColpoMassimo += 1;
    Flashing();
  }
  if (tag == "EnemyRazzo" && !shielded) {
    Health -= 1;
    ColpoMassimo += 1;
    if (ScudoAniimationEvent* s = ScudoSound.Get()) s->HitClip();
    Flashing();
  }
  if ((tag == "EnemyRazzo" || tag == "EnemyBullet") && shielded) ShieldWear(DannoScudo);
}

}  // namespace hb
