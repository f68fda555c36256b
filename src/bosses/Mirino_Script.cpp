/*
 * Chases the player until the timer runs out, then holds still and sets the animator's stop flag.
 * Explosion, DisattiveRender and the two sound methods are registered as operations for the
 * animation to call. Update also watches for a reason to give up early. Both Explosion and the
 * early exit free the boss through ReleaseBoss, which picks the boss by the manager's level, as
 * BossBeaten does.
 */
#include "bosses/Mirino_Script.hpp"

#include <algorithm>

#include "bosses/Final_Boss.hpp"
#include "bosses/Turret_Boss.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {
namespace {

/// The level of the turret boss's fight; below it crosshairs belong to the final boss.
constexpr int kTurretLevel = 20;

/// A boss that was given and is gone, or on its way out, counts as beaten.
template <class Boss>
bool Beaten(const Handle<Boss>& boss) {
  const Boss* b = boss.Get();
  // WasSet separates a boss that existed and is gone, which counts as beaten, from one that was
  // never assigned, which does not.
  if (!b || b->IsBeingDestroyed() || b->gameObject().IsBeingDestroyed()) return boss.WasSet();
  return b->Health <= 0;
}

}  // namespace

void Mirino_Script::Describe(ComponentInfo<Mirino_Script>& info) {
  info.field("Timer_", &Mirino_Script::Timer_)
      .field("Clip", &Mirino_Script::Clip)
      .field("Sources", &Mirino_Script::Sources)
      .field("Player", &Mirino_Script::Player)
      .field("Speed", &Mirino_Script::Speed)
      .field("Anim", &Mirino_Script::Anim)
      .field("Render", &Mirino_Script::Render)
      .field("BossScript", &Mirino_Script::BossScript)
      .field("TurretBoss", &Mirino_Script::TurretBoss)
      .field("PlayerScript", &Mirino_Script::PlayerScript)
      .field("Manager", &Mirino_Script::Manager)
      .op("Explosion", &Mirino_Script::Explosion)
      .op("DisattiveRender", &Mirino_Script::DisattiveRender)
      .op("soundMirino", &Mirino_Script::soundMirino)
      .op("soundExplosion", &Mirino_Script::soundExplosion);
}

void Mirino_Script::Awake() {
  if (!Manager) Manager = FindObjectOfType<GameManager>();
}

void Mirino_Script::Start() {
  if (!Player) Player = FindWithTag(Tags::Player);
  if (!PlayerScript)
    if (GameObject* p = Player.Get()) PlayerScript = p->GetComponent<PlayerMove>();
  if (!Anim) Anim = GetComponent<Animator>();
  if (!Render) Render = GetComponent<SpriteRenderer>();
}

void Mirino_Script::Update() {
  if (GameObject* p = Player.Get()) {
    Vec3 at = transform().Position();
    Vec3 target = p->transform().Position();
    // With Speed 3 and a frame of 0.02 seconds the share is 0.06, so a gap of 10 units shrinks by
    // 0.6. The upper limit keeps a long frame from carrying the crosshair past the player.
    float t = std::clamp(Speed * Time::deltaTime(), 0.0f, 1.0f);
    Vec3 next = at + (target - at) * t;
    // Keeps the crosshair at depth 0 whatever the player's depth.
    next.z = 0;
    transform().SetPosition(next);
  }
  Timer_ -= Time::deltaTime();
  if (Timer_ <= 0) {
    // A speed of 0 makes the share above 0, which pins the crosshair. The timer keeps falling, so
    // this branch repeats each frame with the same result.
    Speed = 0;
    if (Animator* a = Anim.Get()) a->SetBool("stop", true);
  }
  // During the last 0.1 seconds Update still runs; this keeps the removal and the release from
  // being repeated.
  if (leaving_) return;
  PlayerMove* pm = PlayerScript.Get();
  // A player that was found and is gone counts as out of reach.
  bool playerOut = pm ? pm->Health <= 0 || pm->Sospeso : PlayerScript.WasSet();
  if (!playerOut && !BossBeaten()) return;
  leaving_ = true;
  Destroy(&gameObject(), 0.1f);
  // The boss is freed at once, without waiting for the delayed removal.
  ReleaseBoss();
}

void Mirino_Script::Explosion() {
  Instantiate(TemplateNames::ExplosionMirino, transform().Position(), 0.0f);
  // Both ends are included, so an explosion is worth 10 to 49 points.
  if (GameManager* m = Manager.Get()) m->IncrementaPunti(Random::RangeInclusive(10, 49));
  ReleaseBoss();
}

// Does not free the boss; that is done in Explosion.
void Mirino_Script::DisattiveRender() {
  if (SpriteRenderer* r = Render.Get()) r->SetEnabled(false);
  // Kept a second longer, hidden, so the explosion sound it plays is not cut off.
  Destroy(&gameObject(), 1.0f);
}

int Mirino_Script::Level() const {
  const GameManager* m = Manager.Get();
  // Without a manager the level reads as 0, which selects the final boss.
  return m ? m->Level : 0;
}

bool Mirino_Script::BossBeaten() const {
  const int level = Level();
  if (level < kTurretLevel) return Beaten(BossScript);
  // Above level 20 no boss is consulted, so only the player's state can end the chase early.
  return level == kTurretLevel && Beaten(TurretBoss);
}

void Mirino_Script::ReleaseBoss() {
  const int level = Level();
  if (level < kTurretLevel) {
    if (Final_Boss* b = BossScript.Get()) b->MirinoGiaattivo = false;
  } else if (level == kTurretLevel) {
    if (Turret_Boss* b = TurretBoss.Get()) b->MirinoGiaattivo = false;
  }
}

void Mirino_Script::PlayClip(size_t i) {
  AudioSource* s = Sources.Get();
  // A list shorter than expected or an empty slot leaves the source untouched.
  if (!s || i >= Clip.size() || !Clip[i]) return;
  s->clip = Clip[i];
  s->Play();
}

}  // namespace hb
