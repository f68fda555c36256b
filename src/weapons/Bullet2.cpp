/*
 * Moves a straight shot and brings it to its end. Start fills the component handles the data left
 * empty and has the sound manager play the firing sound. Update flies the shot through ShotFlight
 * and runs two clocks, one for the flight and one for the whole life. A solid contact or the end
 * of the flight clock leads to Stop, which leaves the shot to its impact animation, and Destroy
 * removes it.
 */
#include "weapons/Bullet2.hpp"

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "game/names/Tags.hpp"
#include "weapons/ShotFlight.hpp"

namespace hb {

void Bullet2::Describe(ComponentInfo<Bullet2>& info) {
  info.field("SoundShot", &Bullet2::SoundShot)
      .field("ProiettileNemico", &Bullet2::ProiettileNemico)
      .field("RazzoNemico", &Bullet2::RazzoNemico)
      .field("Speed", &Bullet2::Speed)
      .field("bulletLifeTime", &Bullet2::bulletLifeTime)
      .field("timePassedSinceBorn", &Bullet2::timePassedSinceBorn)
      .field("body", &Bullet2::body)
      .field("anim", &Bullet2::anim)
      .field("colid", &Bullet2::colid)
      .field("Render", &Bullet2::Render)
      .field("Player", &Bullet2::Player)
      .field("Smanager", &Bullet2::Smanager)
      .field("Timer_", &Bullet2::Timer_)
      .field("AudioS", &Bullet2::AudioS)
      .field("Drone", &Bullet2::Drone)
      .field("BulletBoss", &Bullet2::BulletBoss)
      .op("Destroy", &Bullet2::Destroy)
      .op("RazzoSoundExploded", &Bullet2::RazzoSoundExploded);
}

void Bullet2::Start() {
  Player = FindWithTag(Tags::Player);
  Smanager = FindObjectOfType<SoundManager>();
  if (!body) body = GetComponent<Rigidbody2D>();
  if (!anim) anim = GetComponent<Animator>();
  if (!colid) colid = GetComponent<Collider2D>();
  SoundManager* sm = Smanager.Get();
  if (!sm) return;
  // The clip is stored in the manager first because the play calls take no argument. A shot with
  // Drone set and neither enemy flag matches no branch and stays silent.
  if (!ProiettileNemico && !Drone) {
    sm->ShootSound = SoundShot;
    sm->ShootSounds();
  } else if (ProiettileNemico && !BulletBoss) {
    sm->ProjectileNemico = SoundShot;
    sm->BulletEnemy();
  } else if (BulletBoss) {
    sm->ProjectileNemico = SoundShot;
    sm->BulletBoss();
  }
}

void Bullet2::Update() {
  // A stopped shot stands still (its speed is zero) while it plays its impact.
  if (!stopped_) {
    ShotFlight::Fly(transform(), body.Get(), Speed);
  }
  timePassedSinceBorn += Time::deltaTime();
  // This clock runs on after a stop, so a shot whose animation does not call Destroy still goes.
  // With the defaults, flight ends at 1 second and removal is asked for at 2.
  if (timePassedSinceBorn >= bulletLifeTime) {
    Destroy();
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

void Bullet2::OnCollisionEnter(Collision2D&) {
  if (stopped_) return;  // a projectile hits at most one solid object
  if (Animator* a = anim.Get()) a->SetBool("dex", true);
  Stop();
}

void Bullet2::Stop() {
  if (stopped_) return;
  // Set before the Destroy below, because Destroy calls Stop again when RazzoNemico is set, and
  // this flag ends that loop.
  stopped_ = true;
  Speed = 0;
  ShotFlight::Halt(colid.Get(), body.Get());
  // Without an impact animation to end it, the projectile goes at once.
  if (!anim) Destroy();
}

void Bullet2::Destroy() {
  // Such a shot is halted first, so it cannot fly on or hit during its last two seconds.
  if (RazzoNemico) {
    Stop();
    Component::Destroy(&gameObject(), 2.0f);
    return;
  }
  Component::Destroy(&gameObject());
}

void Bullet2::RazzoSoundExploded() {
  if (!RazzoNemico) {
    if (SoundManager* sm = Smanager.Get()) sm->Razzo();
  } else if (AudioSource* s = AudioS.Get()) {
    s->Play();
  }
}

}  // namespace hb
