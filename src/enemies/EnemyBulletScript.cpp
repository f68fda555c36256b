/*
 * Moves a shot by writing its transform each frame toward a goal: the Target object while it
 * exists, otherwise the point stored in aim_. Start fixes that point once, so later moves of the
 * player change only which way the sprite faces. Speed is what the methods share: Dext zeroes it
 * to halt Update, and Aumento brings it back from velocity. The object itself goes only through
 * Destroy, which the timer, the camera zone or a caller by name can reach.
 */
#include "enemies/EnemyBulletScript.hpp"

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void EnemyBulletScript::Describe(ComponentInfo<EnemyBulletScript>& info) {
  info.field("LeftRight", &EnemyBulletScript::LeftRight)
      .field("Speed", &EnemyBulletScript::Speed)
      .field("velocity", &EnemyBulletScript::velocity)
      .field("body", &EnemyBulletScript::body)
      .field("anim", &EnemyBulletScript::anim)
      .field("colid", &EnemyBulletScript::colid)
      .field("Render", &EnemyBulletScript::Render)
      .field("Player", &EnemyBulletScript::Player)
      .field("RazzoExplosionSound", &EnemyBulletScript::RazzoExplosionSound)
      .field("Sound", &EnemyBulletScript::Sound)
      .field("Target", &EnemyBulletScript::Target)
      .op("Aumento", &EnemyBulletScript::Aumento)
      .op("Autodistruggi", &EnemyBulletScript::Autodistruggi)
      .op("ExplosionSounds", &EnemyBulletScript::ExplosionSounds)
      .op("Destroy", &EnemyBulletScript::Destroy)
      .op("Dext", &EnemyBulletScript::Dext);
}

void EnemyBulletScript::Start() {
  Player = FindWithTag(Tags::Player);
  if (!Render) Render = GetComponent<SpriteRenderer>();
  if (!anim) anim = GetComponent<Animator>();
  if (!body) body = GetComponent<Rigidbody2D>();
  if (!colid) colid = GetComponent<Collider2D>();
  Invoke("Destroy", 3.0f);
  // Replaces whatever velocity held with the starting Speed, so that Aumento has a value to
  // restore after Dext has zeroed it.
  velocity = Speed;
  // With nobody to aim at, the aim point is the shot's own place: it rests until its limit.
  aim_ = transform().Position();
  if (GameObject* p = Player.Get()) aim_ = p->transform().Position();
  // Target is moved only after aim_ is settled, so both name the same spot when the flight begins.
  if (GameObject* t = Target.Get()) t->transform().SetPosition(aim_);
}

void EnemyBulletScript::Update() {
  Vec3 here = transform().Position();
  Vec3 goal = aim_;
  if (GameObject* t = Target.Get()) goal = t->transform().Position();
  Vec2 gap = goal.xy() - here.xy();
  float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
  float step = Speed * Time::deltaTime();
  Vec2 next = goal.xy();
  // The gap is shortened to one step. With a gap of (3, 4), distance 5 and step 0.2, the shot
  // moves by (0.12, 0.16). When the goal is no farther than a step, next keeps the goal itself, so
  // the shot does not overshoot, and a zero distance never becomes a divisor.
  if (distance > step && distance > 0) next = here.xy() + gap * (step / distance);
  // An aim point inside the shot moves on with it, so such a shot never arrives.
  transform().SetPosition({next.x, next.y, 0});
  if (SpriteRenderer* r = Render.Get())
    if (GameObject* p = Player.Get()) {
      float px = p->transform().Position().x;
      // When both x values are equal neither test holds, and the sprite keeps its last facing.
      if (px > next.x) r->flipX = false;
      if (px < next.x) r->flipX = true;
    }
}

void EnemyBulletScript::OnCollisionEnter(Collision2D&) {
  if (Animator* a = anim.Get()) a->SetBool("dex", true);
  Dext();
}

void EnemyBulletScript::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::BulletCamera)) Destroy();
}

void EnemyBulletScript::Aumento() {
  Speed = velocity;
}

void EnemyBulletScript::Autodistruggi() {
  Freeze();
}

void EnemyBulletScript::ExplosionSounds() {
  if (GameObject* o = RazzoExplosionSound.Get()) o->SetActive(true);
}

void EnemyBulletScript::Destroy() {
  // The Component:: prefix is needed because this class's own Destroy, which takes no argument,
  // hides the inherited one.
  Component::Destroy(&gameObject());
}

void EnemyBulletScript::Dext() {
  if (Animator* a = anim.Get()) a->SetBool("dex", true);
  // Update goes on running after the impact and writes the transform directly, so freezing the
  // body alone would not hold the shot. A zero Speed makes the step zero, and the next position is
  // then the present one.
  Speed = 0;
  if (Collider2D* c = colid.Get()) c->SetEnabled(false);
  Freeze();
}

void EnemyBulletScript::Freeze() {
  if (Rigidbody2D* rb = body.Get()) {
    rb->SetVelocity({});
    rb->SetConstraints(kFreezeAll);
  }
}

}  // namespace hb
