/*
 * Gives animations a set of named actions: removing objects, dropping loot, firing, playing sounds
 * and steering the giant zombie. Most of them are one step that passes work to AnimationRelay,
 * EnemyDrop or the linked script, and a missing linked object skips that step. The sound methods
 * address Sound by fixed position, so the order of that list is part of the contract. Ordinary
 * sounds share SoundStep, while the roar and the pig's sound have sources of their own.
 */
#include "enemies/AnimationDext.hpp"

#include "enemies/AnimationRelay.hpp"

#include "bosses/New_BigZomby.hpp"
#include "enemies/EnemyDrop.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void AnimationDext::Describe(ComponentInfo<AnimationDext>& info) {
  info.field("Monster", &AnimationDext::Monster)
      .field("TempoDistruzione", &AnimationDext::TempoDistruzione)
      .field("Sound", &AnimationDext::Sound)
      .atLeast(5)
      .field("SoundStep", &AnimationDext::SoundStep)
      .field("radius", &AnimationDext::radius)
      .field("randomRicompensa", &AnimationDext::randomRicompensa)
      .field("PlayerScript", &AnimationDext::PlayerScript)
      .field("DoorOpen", &AnimationDext::DoorOpen)
      .field("BigScript", &AnimationDext::BigScript)
      .field("ShootPosBigZ", &AnimationDext::ShootPosBigZ)
      .field("AttivaSoundMonster", &AnimationDext::AttivaSoundMonster)
      .field("Sources2", &AnimationDext::Sources2)
      .field("PigDestry", &AnimationDext::PigDestry)
      .op("Dext", &AnimationDext::Dext)
      .op("Fade", &AnimationDext::Fade)
      .op("DoorOpenOff", &AnimationDext::DoorOpenOff)
      .op("AudoS", &AnimationDext::AudoS)
      .op("BigAudoS", &AnimationDext::BigAudoS)
      .op("AudoHit", &AnimationDext::AudoHit)
      .op("AudoDex", &AnimationDext::AudoDex)
      .op("AudioColpire", &AnimationDext::AudioColpire)
      .op("SpwnObject", &AnimationDext::SpwnObject)
      .op("Shoot", &AnimationDext::Shoot)
      .op("ShootDroideSmall", &AnimationDext::ShootDroideSmall)
      .op("SoundPig", &AnimationDext::SoundPig)
      .op("BigMonsterUlulato", &AnimationDext::BigMonsterUlulato)
      .op("pigDext", &AnimationDext::pigDext)
      .op("ShootBigZ", &AnimationDext::ShootBigZ)
      .op("StopBigZ", &AnimationDext::StopBigZ)
      .op("StartBigZ", &AnimationDext::StartBigZ);
}

// The search replaces any PlayerScript assigned before. The roar is repeated by name, so the
// string must stay the same as the op in Describe.
void AnimationDext::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
  if (AttivaSoundMonster) InvokeRepeating("BigMonsterUlulato", 1.0f, 10.0f);
}

void AnimationDext::SpwnObject() {
  EnemyDrop::Drop(*this, true);
}

// Fires from the relay's own position and rotation, so the object carrying this component acts as
// the muzzle.
void AnimationDext::Shoot() {
  Instantiate(TemplateNames::EnemyBullet, transform().Position(), transform().Rotation());
}

void AnimationDext::ShootDroideSmall() {
  Instantiate(TemplateNames::EnemyBullet, transform().Position(), transform().Rotation());
  Play(2, 0.5f);
}

// Chooses from the whole list, including clips that other methods use by number. The empty case
// leaves first because there would be no index to draw.
void AnimationDext::SoundPig() {
  if (Sound.empty()) return;
  Play(static_cast<size_t>(Random::Range(0, static_cast<int>(Sound.size()))), 0.7f);
}

// The roar is clip 4, so the list needs at least five entries. It bypasses Play, which leaves the
// volume of Sources2 as set and keeps the roar from replacing the clip on SoundStep.
void AnimationDext::BigMonsterUlulato() {
  AudioSource* s = Sources2.Get();
  if (!s || Sound.size() <= 4) return;
  s->clip = Sound[4];
  s->Play();
}

void AnimationDext::pigDext() {
  if (AudioSource* s = PigDestry.Get()) s->Play();
}

// Without a Monster the relay's own object is removed instead, after the same delay.
void AnimationDext::Dext() {
  AnimationRelay::RemoveAfter(*this, Monster.Get(), TempoDistruzione);
}

void AnimationDext::Fade() {
  if (PlayerMove* p = PlayerScript.Get()) p->AnimationTeleportRitorno();
}

// The door is moved away rather than destroyed, so it still exists afterwards.
void AnimationDext::DoorOpenOff() {
  AnimationRelay::OutOfPlay(DoorOpen.Get());
}

// Only the bullet depends on the muzzle; the shot's sound is attempted without one too.
void AnimationDext::ShootBigZ() {
  if (GameObject* muzzle = ShootPosBigZ.Get())
    Instantiate(TemplateNames::BulletE10, muzzle->transform().Position(),
                muzzle->transform().Rotation());
  Play(2, 0.5f);
}

// Needs a later StartBigZ from the animation, as nothing in this relay releases the giant by
// itself.
void AnimationDext::StopBigZ() {
  if (New_BigZomby* big = BigScript.Get()) big->Stopped();
}

void AnimationDext::StartBigZ() {
  if (New_BigZomby* big = BigScript.Get()) big->restart();
}

void AnimationDext::Play(size_t clip, float volume) {
  AnimationRelay::Play(SoundStep.Get(), Sound, clip, volume);
}

}  // namespace hb
