/*
 * Flies a straight shot through ShotFlight and takes it out of play on a solid contact or when its
 * flight clock runs out. Both paths set the animator's "dex" flag and call Stop, and the public
 * Destroy then asks for removal after a delay. Separately, the life clock in Update removes the
 * object without that delay.
 */
#include "weapons/BulletDrone.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "game/names/Tags.hpp"
#include "weapons/ShotFlight.hpp"

namespace hb {

void BulletDrone::Describe(ComponentInfo<BulletDrone>& info) {
  info.field("SoundShot", &BulletDrone::SoundShot)
      .field("Speed", &BulletDrone::Speed)
      .field("bulletLifeTime", &BulletDrone::bulletLifeTime)
      .field("timePassedSinceBorn", &BulletDrone::timePassedSinceBorn)
      .field("body", &BulletDrone::body)
      .field("anim", &BulletDrone::anim)
      .field("colid", &BulletDrone::colid)
      .field("Render", &BulletDrone::Render)
      .field("Player", &BulletDrone::Player)
      .field("Timer_", &BulletDrone::Timer_)
      .field("DronePointShoot", &BulletDrone::DronePointShoot)
      .op("Destroy", &BulletDrone::Destroy);
}

void BulletDrone::Start() {
  Player = FindWithTag(Tags::Player);
  DronePointShoot = FindWithTag(Tags::DronePointShoot);
  if (!body) body = GetComponent<Rigidbody2D>();
  if (!anim) anim = GetComponent<Animator>();
  if (!colid) colid = GetComponent<Collider2D>();
}

void BulletDrone::Update() {
  if (!stopped_) {
    ShotFlight::Fly(transform(), body.Get(), Speed);
  }
  timePassedSinceBorn += Time::deltaTime();
  // Removal goes straight to Component::Destroy, since the member Destroy would add two seconds to
  // bulletLifeTime. The return keeps the flight clock from starting an impact on a shot that is
  // going.
  if (timePassedSinceBorn >= bulletLifeTime) {
    Component::Destroy(&gameObject());
    return;
  }
  if (!stopped_) {
    Timer_ -= Time::deltaTime();
    if (Timer_ <= 0) {
      Timer_ = 0;
      if (Animator* a = anim.Get()) a->SetBool("dex", true);
      Stop();
    }
  }
}

void BulletDrone::OnCollisionEnter(Collision2D&) {
  if (stopped_) return;  // a projectile hits at most one solid object
  if (Animator* a = anim.Get()) a->SetBool("dex", true);
  Stop();
}

void BulletDrone::Stop() {
  // A contact, the flight clock and Destroy can each ask for the stop, and only the first request
  // has an effect.
  if (stopped_) return;
  stopped_ = true;
  Speed = 0;
  ShotFlight::Halt(colid.Get(), body.Get());
  // Without an impact animation to end it, the projectile goes at once.
  if (!anim) Component::Destroy(&gameObject());
}

void BulletDrone::Destroy() {
  Stop();
  Component::Destroy(&gameObject(), 2.0f);
}

}  // namespace hb
