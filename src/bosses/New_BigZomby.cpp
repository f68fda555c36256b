/*
 * Drives the giant from its arrival to its death. While ZombieAttivo is set, Update runs Movement,
 * which steers, picks melee attacks and raises Shoot; Shooting then times the stop and lowers
 * Shoot again. Canstop and Attack are shared with the animations, which change them through
 * Stopped and restart. Hits add up their damage here and pass it to the inherited Hit. OnDeath
 * ends the arena, whereas PlayerDeathCheck freezes the giant without ending anything.
 */
#include "bosses/New_BigZomby.hpp"

#include <string_view>

#include "audio/SoundManager.hpp"
#include "effects/SimpleFlash.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/FollowCamera.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

namespace {
// The arena's controller is looked up by name: a floor without one (a try map) ends nothing.
constexpr std::string_view kArenaType = "ArenaScript";
constexpr float kArrival = 3.0f;  // seconds it stands before it follows
constexpr float kBlastHit = 10;   // a blast or bomb barely scratches it
}  // namespace

void New_BigZomby::Describe(ComponentInfo<New_BigZomby>& info) {
  info.field("ZombieAttivo", &New_BigZomby::ZombieAttivo)
      .field("DistanzaDaPlayer", &New_BigZomby::DistanzaDaPlayer)
      .field("Nemico", &New_BigZomby::Nemico)
      .field("aiPath", &New_BigZomby::aiPath)
      .field("anim", &New_BigZomby::anim)
      .field("Health", &New_BigZomby::Health)
      .field("Danno", &New_BigZomby::Danno)
      .field("Flash", &New_BigZomby::Flash)
      .field("HelthBar", &New_BigZomby::HelthBar)
      .field("Manager", &New_BigZomby::Manager)
      .field("morto", &New_BigZomby::morto)
      .field("Body", &New_BigZomby::Body)
      .field("Coll", &New_BigZomby::Coll)
      .field("Player", &New_BigZomby::Player)
      .field("DistanzaLook", &New_BigZomby::DistanzaLook)
      .field("DistanzaAttacco", &New_BigZomby::DistanzaAttacco)
      .field("SManager", &New_BigZomby::SManager)
      .field("Colpito", &New_BigZomby::Colpito)
      .field("segnalatoreMappa", &New_BigZomby::segnalatoreMappa)
      .field("Vivo", &New_BigZomby::Vivo)
      .field("EnemyMark", &New_BigZomby::EnemyMark)
      .field("Canstop", &New_BigZomby::Canstop)
      .field("Attack", &New_BigZomby::Attack)
      .field("randomizza", &New_BigZomby::randomizza)
      .field("GambeAnim", &New_BigZomby::GambeAnim)
      .field("Shoot", &New_BigZomby::Shoot)
      .field("Timer", &New_BigZomby::Timer)
      .field("ResetT", &New_BigZomby::ResetT)
      .field("TempoDiSparo", &New_BigZomby::TempoDiSparo)
      .field("DistanzaShoot", &New_BigZomby::DistanzaShoot)
      .field("DestinationZombi", &New_BigZomby::DestinationZombi)
      .field("PlayerScript", &New_BigZomby::PlayerScript)
      .field("PlayerCamera", &New_BigZomby::PlayerCamera)
      .op("Stopped", &New_BigZomby::Stopped)
      .op("restart", &New_BigZomby::restart)
      .op("AttivaZ", &New_BigZomby::AttivaZ)
      .op("Attiva", &New_BigZomby::Attiva)
      .op("Act", &New_BigZomby::Act)
      .op("Restart", &New_BigZomby::Restart)
      .op("ReturnCamera", &New_BigZomby::ReturnCamera);
}

void New_BigZomby::Start() {
  StartLife();
  Timer = TempoDiSparo;
  // It arrives standing: the destination comes on with AttivaZ.
  if (AIDestinationSetter* d = DestinationZombi.Get()) d->SetEnabled(false);
  // The name is passed as text, so the compiler does not check it against the method. Only the
  // destination waits for this call: if ZombieAttivo starts out true, Update runs Movement and
  // Shooting before it.
  Invoke("AttivaZ", kArrival);
  PlayerScript = FindObjectOfType<PlayerMove>();
  PlayerCamera = FindObjectOfType<FollowCamera>();
}

void New_BigZomby::Update() {
  Vita();
  if (ZombieAttivo) {
    // Movement is skipped during a shooting stop, so no melee attack starts then; Shooting still
    // has to run, since it is what ends the stop.
    if (!Shoot) Movement();
    Shooting();
  }
  // Comes last so that its freeze overrides any walking Movement switched on in the same frame.
  PlayerDeathCheck();
}

// Works from the distance to the player and the path agent's velocity; without an agent both
// velocities count as zero. With DistanzaShoot at 7 the shooting band runs from just over 6 up to
// 7, so a player already closer than that is chased and struck, not shot at.
void New_BigZomby::Movement() {
  GameObject* player = Player.Get();
  if (!player) return;
  const Vec2 target = player->transform().Position().xy();
  const float d = DistanceTo(target);
  AIPath* agent = aiPath.Get();
  const Vec2 v = agent ? agent->velocity() : Vec2{};
  const Vec2 desired = agent ? agent->desiredVelocity() : Vec2{};
  if (ZombieAttivo) {
    AnimBool("active", true);
    // Gives -1 only when the path does not pull right and the player is not to the right. A
    // desired x of 0.5 gives 1 even with the player on the left, so a detour is faced the way it
    // leads.
    Face(desired.x >= 0.01f || target.x > BodyPosition().x ? 1.0f : -1.0f);
    AnimBool("run", true);
    if (v.x == 0) AnimBool("run", false);
    // Canstop guards both this switch and the one below, so a halt ordered by Stopped is not
    // undone on the next frame.
    if (d <= DistanzaLook && Canstop) {
      ShowMarker(true);
      SetCanMove(true);
    }
  }
  // At exactly DistanzaLook both blocks apply, and this later one wins: the giant halts.
  if (d >= DistanzaLook && Canstop) {
    SetCanMove(false);
    AnimBool("run", false);
  }
  if (!ZombieAttivo)
    if (Collider2D* c = Coll.Get()) c->SetEnabled(false);
  // One swing at a time: the attack's animation re-arms it through restart.
  if (d <= DistanzaAttacco && Attack) {
    // The upper end is left out, so the draw is 0 or 1.
    randomizza = Random::Range(0, 2);
    Attack = false;
    if (Animator* a = anim.Get()) a->SetTrigger(randomizza == 0 ? "attak1" : "attak2");
  }
  if (v.y > 0.01f || v.y < 0.001f) RunOnBoth(true);
  // Has to follow the line above, which also switches running on for a vertical speed of 0. A
  // giant moving at (2, 0) keeps running, while one at (0, 0) is switched off here.
  if (v.x == 0 && v.y == 0) RunOnBoth(false);
  // At the edge of its reach it stops to shoot.
  if (d > DistanzaShoot - 1 && d <= DistanzaShoot) Shoot = true;
}

// One stop lasts from the trigger until Timer runs out. With TempoDiSparo at 1.5, Shoot and ResetT
// start the attack once, ResetT blocks a second trigger for 1.5 seconds, then both flags flip
// back. If the player is still in the band, Movement raises Shoot again on the next frame.
void New_BigZomby::Shooting() {
  if (Shoot && ResetT) {
    if (Animator* a = anim.Get()) a->SetTrigger("attak3");
    ResetT = false;
    // Refilled before the countdown below; a timer resting at 0 would otherwise end the stop in
    // the frame that began it.
    Timer = TempoDiSparo;
    if (Animator* legs = GambeAnim.Get()) legs->SetBool("run", false);
  }
  // Also counts down outside a stop, where reaching 0 merely leaves a new stop allowed.
  Timer -= Time::deltaTime();
  if (Timer <= 0) {
    Timer = 0;
    Shoot = false;
    ResetT = true;
  }
}

void New_BigZomby::OnCollisionEnter(Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  if (other.CompareTag(Tags::Bullet)) {
    GameManager* gm = Manager.Get();
    // Without a manager the hit is worth Danno alone.
    Hit(Danno + (gm ? gm->DannoBoss : 0.0f), true);
  } else if (other.CompareTag(Tags::BulletAltri)) {
    Hit(Danno + HitTable().bulletAltri, true);
  } else {
    // Contact with anything else does no damage and must not make the legs flash.
    return;
  }
  // The legs flash with the body.
  if (Animator* legs = GambeAnim.Get())
    if (auto* f = legs->GetComponent<SimpleFlash>(); f && f != Flash.Get()) f->Flash();
}

// Blasts and bombs deal their fixed amount, with neither Danno nor the manager's bonus added.
void New_BigZomby::OnTriggerEnter(Collider2D& other) {
  const GameObject& o = other.gameObject();
  if (!o.CompareTag(Tags::Explosion) && !o.CompareTag(Tags::Bomba)) return;
  Hit(kBlastHit, false);
  // The comparison with Flash skips the legs' flash when it is the very component already held for
  // the body.
  if (Animator* legs = GambeAnim.Get())
    if (auto* f = legs->GetComponent<SimpleFlash>(); f && f != Flash.Get()) f->Flash();
}

void New_BigZomby::OnDeath() {
  if (PlayerMove* p = PlayerScript.Get()) p->DisaibleDPlayer();
  if (FollowCamera* cam = PlayerCamera.Get()) cam->Follow = &gameObject();
  // Keeps Update from moving the giant or starting another attack after its death.
  ZombieAttivo = false;
  // The arena ends once: the death steps run once.
  if (const TypeInfo* arena = ComponentRegistry::Global().Find(kArenaType))
    for (Component* c : scene().ComponentsOfType(*arena)) {
      // Disabled controllers are passed over, and the search stops at the first active one, so a
      // single arena gets the call.
      if (!c->IsActiveAndEnabled()) continue;
      c->CallOp("ENDArena");
      break;
    }
  Invoke("ReturnCamera", 1.0f);
}

// Acts only on a player that still exists with no health left; a missing one changes nothing. It
// repeats each frame while that lasts, which is harmless because it sets the same values again.
void New_BigZomby::PlayerDeathCheck() {
  PlayerMove* p = PlayerScript.Get();
  if (!p || p->Health > 0) return;
  // It stands frozen in its death pose while the player is gone; nothing is counted.
  if (GameObject* mark = EnemyMark.Get()) Destroy(mark);
  SetCanMove(false);
  AnimBool("dex", true);
  // Clearing the speed stops the current motion; the constraints then hold the body in place.
  if (Rigidbody2D* b = Body.Get()) {
    b->SetVelocity({});
    b->SetConstraints(kFreezeAll);
  }
  if (Collider2D* c = Coll.Get()) c->SetEnabled(false);
  ZombieAttivo = false;
  // Makes Attiva and a pending Act return early, so neither switches the collider back on.
  Vivo = false;
}

// Clearing Canstop is what makes the halt last: Movement could otherwise allow walking again on
// the next frame. It stays in force until restart.
void New_BigZomby::Stopped() {
  Canstop = false;
  SetCanMove(false);
}

// Ends both waits together, the halt from Stopped and the pause after a melee attack. If the
// player is out of sight range, Movement halts the giant again.
void New_BigZomby::restart() {
  Canstop = true;
  SetCanMove(true);
  Attack = true;
}

void New_BigZomby::AttivaZ() {
  ZombieAttivo = true;
  if (AIDestinationSetter* d = DestinationZombi.Get()) d->SetEnabled(true);
}

void New_BigZomby::Attiva() {
  if (!Vivo) return;
  if (Collider2D* c = Coll.Get()) c->SetEnabled(true);
  AnimBool("active", true);
  Invoke("Act", 0.5f);
}

void New_BigZomby::Act() {
  // Checked a second time because Vivo may have been cleared in the half second since Attiva.
  if (!Vivo) return;
  ZombieAttivo = true;
  if (Collider2D* c = Coll.Get()) c->SetEnabled(true);
}

void New_BigZomby::ReturnCamera() {
  if (FollowCamera* cam = PlayerCamera.Get()) cam->Follow = nullptr;
}

// Body and legs have separate animators, so both need the same value to stay in step.
void New_BigZomby::RunOnBoth(bool run) {
  AnimBool("run", run);
  if (Animator* legs = GambeAnim.Get()) legs->SetBool("run", run);
}

}  // namespace hb
