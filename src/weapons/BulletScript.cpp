/*
 * Drives a shot that chooses its side anew every frame. Update turns Speed and LeftRight into
 * motion, then compares its x with the player's to set LeftRight for the next frame. A collision
 * zeroes Speed and freezes the body, while removal goes through Destroy, from the timer set in
 * Start or from a trigger zone.
 */
#include "weapons/BulletScript.hpp"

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

void BulletScript::Describe(ComponentInfo<BulletScript>& info) {
  info.field("LeftRight", &BulletScript::LeftRight)
      .field("Speed", &BulletScript::Speed)
      .field("velocity", &BulletScript::velocity)
      .field("body", &BulletScript::body)
      .field("anim", &BulletScript::anim)
      .field("colid", &BulletScript::colid)
      .field("Render", &BulletScript::Render)
      .field("Player", &BulletScript::Player)
      .field("RazzoExplosionSound", &BulletScript::RazzoExplosionSound)
      .field("Sound", &BulletScript::Sound)
      .op("Aumento", &BulletScript::Aumento)
      .op("Autodistruggi", &BulletScript::Autodistruggi)
      .op("ExplosionSounds", &BulletScript::ExplosionSounds)
      .op("Destroy", &BulletScript::Destroy);
}

void BulletScript::Start() {
  if (!Player) Player = FindWithTag(Tags::Player);
  if (!body) body = GetComponent<Rigidbody2D>();
  if (!anim) anim = GetComponent<Animator>();
  if (!colid) colid = GetComponent<Collider2D>();
  if (!Render) Render = GetComponent<SpriteRenderer>();
  // The timer is set once, and a collision does not restart it. The method is named by a string,
  // so renaming Destroy means changing this text too.
  Invoke("Destroy", 3.0f);
  velocity = Speed;
}

void BulletScript::Update() {
  Vec2 direction = transform().Right() * (LeftRight ? -1.0f : 1.0f);
  if (Rigidbody2D* rb = body.Get())
    rb->SetVelocity(direction * Speed);
  else
    transform().Translate(direction * (Speed * Time::deltaTime()));
  if (SpriteRenderer* r = Render.Get()) r->flipX = LeftRight;
  // Decided after moving, so the turn shows from the next frame on.
  if (GameObject* p = Player.Get()) {
    float px = p->transform().Position().x;
    float x = transform().Position().x;
    // Both comparisons are strict, so at equal x the shot keeps the side it had.
    if (px > x) LeftRight = true;
    if (px < x) LeftRight = false;
  }
}

void BulletScript::OnCollisionEnter(Collision2D&) {
  if (Animator* a = anim.Get()) a->SetBool("dex", true);
  // Update goes on setting the motion after a hit, so Speed must be zero for the shot to stay put.
  // This matters most without a body, where Freeze does nothing and Update moves the transform
  // itself.
  Speed = 0;
  if (Collider2D* c = colid.Get()) c->SetEnabled(false);
  Freeze();
}

void BulletScript::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().CompareTag(Tags::BulletCamera)) Destroy();
}

// Gives back the value saved in Start, so a Speed edited later is lost here.
void BulletScript::Aumento() {
  Speed = velocity;
}

void BulletScript::Autodistruggi() {
  Freeze();
}

void BulletScript::ExplosionSounds() {
  if (GameObject* o = RazzoExplosionSound.Get()) o->SetActive(true);
}

void BulletScript::Destroy() {
  Component::Destroy(&gameObject());
}

void BulletScript::Freeze() {
  if (Rigidbody2D* rb = body.Get()) {
    rb->SetVelocity({});
    rb->SetConstraints(kFreezeAll);
  }
}

}  // namespace hb
