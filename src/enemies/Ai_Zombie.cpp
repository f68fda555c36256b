/*
 * Runs a zombie's senses, movement switch and animation on top of the shared enemy life code. Each
 * update calls Path, which compares the distance to the player with the look and attack ranges,
 * and then Vita. ZombieAttivo separates dormant from awake: Attiva begins the waking, and Act
 * raises the flag half a second later. Steering is left to the AIPath agent; this code only allows
 * or stops it and reads its velocity.
 */
#include "enemies/Ai_Zombie.hpp"

#include "audio/SoundManager.hpp"
#include "effects/SimpleFlash.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"

namespace hb {

void Ai_Zombie::Describe(ComponentInfo<Ai_Zombie>& info) {
  info.field("ZombieAttivo", &Ai_Zombie::ZombieAttivo)
      .field("Nemico", &Ai_Zombie::Nemico)
      .field("aiPath", &Ai_Zombie::aiPath)
      .field("anim", &Ai_Zombie::anim)
      .field("Health", &Ai_Zombie::Health)
      .field("Danno", &Ai_Zombie::Danno)
      .field("Flash", &Ai_Zombie::Flash)
      .field("HelthBar", &Ai_Zombie::HelthBar)
      .field("HelthBarGameobject", &Ai_Zombie::HelthBarGameobject)
      .field("Manager", &Ai_Zombie::Manager)
      .field("morto", &Ai_Zombie::morto)
      .field("Body", &Ai_Zombie::Body)
      .field("Coll", &Ai_Zombie::Coll)
      .field("Player", &Ai_Zombie::Player)
      .field("DistanzaLook", &Ai_Zombie::DistanzaLook)
      .field("DistanzaAttacco", &Ai_Zombie::DistanzaAttacco)
      .field("SManager", &Ai_Zombie::SManager)
      .field("Colpito", &Ai_Zombie::Colpito)
      .field("segnalatoreMappa", &Ai_Zombie::segnalatoreMappa)
      .field("Vivo", &Ai_Zombie::Vivo)
      .field("EnemyMark", &Ai_Zombie::EnemyMark)
      .op("Attiva", &Ai_Zombie::Attiva)
      .op("Act", &Ai_Zombie::Act)
      .op("Restart", &Ai_Zombie::Restart)
      .op("Path", &Ai_Zombie::Path)
      .op("Vita", &Ai_Zombie::Vita);
}

void Ai_Zombie::Start() {
  StartLife();
}

void Ai_Zombie::Update() {
  Path();
  Vita();
}

// The tests run in order and later ones override earlier ones, so their sequence matters. With the
// default look distance of 8, an awake zombie shows its marker and may move from 8 inwards, and
// shows its health bar from 6 inwards. Without an agent both velocities count as zero.
void Ai_Zombie::Path() {
  if (!Vivo) return;  // the dead neither walk nor attack
  GameObject* player = Player.Get();
  if (!player) return;
  const Vec3 pp = player->transform().Position();
  const Vec2 target{pp.x, pp.y};
  const float d = DistanceTo(target);
  AIPath* agent = aiPath.Get();
  const Vec2 v = agent ? agent->velocity() : Vec2{};
  const Vec2 desired = agent ? agent->desiredVelocity() : Vec2{};
  if (ZombieAttivo) {
    AnimBool("active", true);
    // Faces right if the agent wants to go right or the player is to the right of the body,
    // otherwise left.
    Face(desired.x >= 0.01f || target.x > BodyPosition().x ? 1.0f : -1.0f);
    AnimBool("run", true);
    if (v.x == 0) AnimBool("run", false);
    if (d <= DistanzaLook) {
      ShowMarker(true);
      SetCanMove(true);
    }
    if (d <= DistanzaLook - 2) ShowBar(true);
  }
  // At exactly the look distance he stands.
  if (d >= DistanzaLook) {
    SetCanMove(false);
    AnimBool("run", false);
  }
  // A dormant zombie cannot be hit.
  if (!ZombieAttivo)
    if (Collider2D* c = Coll.Get()) c->SetEnabled(false);
  if (d <= DistanzaAttacco)
    if (Animator* a = anim.Get()) a->SetTrigger("shoot");
  if (v.y > 0.01f || v.y < 0.001f) AnimBool("run", true);
  // Must follow the test above, because a vertical speed of 0 also passes its "below 0.001" half
  // and would leave a standing zombie running.
  if (v.x == 0 && v.y == 0) AnimBool("run", false);
}

void Ai_Zombie::Attiva() {
  if (!Vivo) return;
  if (Collider2D* c = Coll.Get()) c->SetEnabled(true);
  AnimBool("active", true);
  // The name passed here is the one Describe registers for Act; keep the two alike.
  Invoke("Act", 0.5f);
}

// Checks Vivo again, since the zombie may have died during the half-second delay. The collider is
// enabled together with the flag because Path disables it while ZombieAttivo is false.
void Ai_Zombie::Act() {
  if (!Vivo) return;
  ZombieAttivo = true;
  if (Collider2D* c = Coll.Get()) c->SetEnabled(true);
}

void Ai_Zombie::OnDeath() {
  if (GameObject* bar = HelthBarGameobject.Get()) Destroy(bar);
  ZombieAttivo = false;
}

}  // namespace hb
