/*
 * Turns collisions into lost health, and lost health into a single death. The collision and
 * trigger callbacks only subtract life, through Hit; Vita, which a derived class has to call, then
 * reads Health, fills the bar and runs the death steps. Vivo marks the end: once it is false, hits
 * still lower Health but Vita returns at once. StartLife has to come first, because it finds the
 * objects the later steps work through.
 */
#include "enemies/common/EnemyLife.hpp"

#include <cmath>

#include "audio/SoundManager.hpp"
#include "effects/SimpleFlash.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void EnemyLife::StartLife() {
  ShowBar(false);
  Manager = FindObjectOfType<GameManager>();
  // A body or collider already assigned is kept; only an empty handle is filled from this object.
  if (!Body) Body = GetComponent<Rigidbody2D>();
  if (!Coll) Coll = GetComponent<Collider2D>();
  SetCanMove(false);
  Player = FindWithTag(Tags::Player);
  SManager = FindObjectOfType<SoundManager>();
  ShowMarker(false);
}

void EnemyLife::OnCollisionEnter(Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  if (other.CompareTag(Tags::Bullet)) {
    GameManager* gm = Manager.Get();
    // With Danno 35 and a DannoArma of 10 a bullet takes 45, so 100 health goes 55, 10, -35: dead
    // on the third hit.
    Hit(Danno + (gm ? gm->DannoArma : 0.0f), true);
  } else if (other.CompareTag(Tags::BulletAltri)) {
    Hit(Danno + HitTable().bulletAltri, true);
  }
}

void EnemyLife::OnTriggerEnter(Collider2D& other) {
  const GameObject& o = other.gameObject();
  if (o.CompareTag(Tags::Explosion) || o.CompareTag(Tags::Bomba) ||
      o.CompareTag(Tags::CollOctoEx)) {
    Hit(100, false);
  } else if (o.CompareTag(Tags::CollOcto)) {
    // A kind whose table holds 0 here skips Hit altogether, so it neither flashes nor shows its
    // bar.
    if (float amount = HitTable().collOcto; amount > 0) Hit(amount, false);
  }
}

void EnemyLife::Hit(float amount, bool projectile) {
  // Every hit counts, even in the frame of the killing one; a dead enemy's bar stays gone.
  Health -= amount;
  if (SimpleFlash* f = Flash.Get()) f->Flash();
  if (Vivo) {
    ShowBar(true);
    // A flinch where the look has one; the white flash shows every hit anyway.
    if (Animator* a = anim.Get()) a->SetTrigger("hit");
  }
  if (!projectile) return;
  if (HitTable().robotSound)
    if (SoundManager* s = SManager.Get()) s->SoundRobotColpito();
  Colpito = true;
  Invoke("Restart", 0.5f);
}

void EnemyLife::Vita() {
  if (!Vivo) return;  // a dead enemy does no more
  // The scale is fixed at 100, whatever health the enemy started with: 55 left fills 0.55 of the
  // bar.
  if (Image* fill = HelthBar.Get()) fill->SetFillAmount(Health / 100.0f);
  if (Health > 0) return;
  if (GameObject* mark = EnemyMark.Get()) Destroy(mark);
  // The kind's own steps run while Vivo is still true, the body can still move and the collider is
  // on.
  OnDeath();
  SetCanMove(false);
  AnimBool("dex", true);
  if (Rigidbody2D* b = Body.Get()) {
    b->SetVelocity({});
    b->SetConstraints(kFreezeAll);
  }
  if (Collider2D* c = Coll.Get()) c->SetEnabled(false);
  if (morto) {
    if (GameManager* gm = Manager.Get()) {
      gm->NemicoUcciso();
      if (CountsAsZombie()) gm->TrofeoammazzaZombi();
    }
    morto = false;
  }
  Vivo = false;
}

Vec2 EnemyLife::BodyPosition() const {
  const GameObject* body = Nemico.Get();
  const Vec3 p = body ? body->transform().Position() : transform().Position();
  return {p.x, p.y};
}

float EnemyLife::DistanceTo(Vec2 point) const {
  return (point - BodyPosition()).Magnitude();
}

void EnemyLife::FaceLook(Animator& look, float sign) {
  Transform& t = look.transform();
  const Vec3 s = t.LocalScale();
  // Taking the absolute value first makes repeated calls harmless: x of -2 with sign +1 becomes 2
  // and stays 2.
  t.SetLocalScale({sign * std::abs(s.x), s.y, s.z});
}

void EnemyLife::Face(float sign) {
  if (Animator* a = anim.Get()) FaceLook(*a, sign);
  if (GameObject* bar = HelthBarGameobject.Get()) {
    const Vec3 s = bar->transform().LocalScale();
    bar->transform().SetLocalScale({sign * std::abs(s.x), s.y, s.z});
  }
}

void EnemyLife::SetCanMove(bool on) {
  if (AIPath* a = aiPath.Get()) a->canMove = on;
}

void EnemyLife::AnimBool(std::string_view name, bool value) {
  if (Animator* a = anim.Get()) a->SetBool(name, value);
}

void EnemyLife::ShowBar(bool on) {
  if (GameObject* bar = HelthBarGameobject.Get()) bar->SetActive(on);
}

void EnemyLife::ShowMarker(bool on) {
  if (GameObject* m = segnalatoreMappa.Get()) m->SetActive(on);
}

}  // namespace hb
