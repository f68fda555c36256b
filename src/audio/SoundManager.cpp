/*
 * Plays short effects on request. Most methods hand a clip and a volume to PlayShared, which loads
 * them into the shared source; ShootSounds drives its own second source instead. Start fetches the
 * shared source, so an effect asked for earlier needs one already set through the field. Methods
 * that want a certain pitch set it themselves, because PlayShared leaves it alone.
 */
#include "audio/SoundManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"

namespace hb {

void SoundManager::Describe(ComponentInfo<SoundManager>& info) {
  info.field("Explosion", &SoundManager::Explosion)
      .field("ProjectileNemico", &SoundManager::ProjectileNemico)
      .field("ShootSound", &SoundManager::ShootSound)
      .field("RicaricaSound", &SoundManager::RicaricaSound)
      .field("KeySound", &SoundManager::KeySound)
      .field("SbloccaSoundKey", &SoundManager::SbloccaSoundKey)
      .field("ChisaSoundKey", &SoundManager::ChisaSoundKey)
      .field("CuoreSound", &SoundManager::CuoreSound)
      .field("ExtraLifeSound", &SoundManager::ExtraLifeSound)
      .field("ricompensaRandom", &SoundManager::ricompensaRandom)
      .field("EnemyColpitoS", &SoundManager::EnemyColpitoS)
      .field("RazzoExploded", &SoundManager::RazzoExploded)
      .field("AbbandonaClip", &SoundManager::AbbandonaClip)
      .field("PlayerSources", &SoundManager::PlayerSources)
      .field("ShootAudiosources", &SoundManager::ShootAudiosources)
      .op("SoundCuore", &SoundManager::SoundCuore)
      .op("Explosions", &SoundManager::Explosions)
      .op("BulletEnemy", &SoundManager::BulletEnemy)
      .op("BulletBoss", &SoundManager::BulletBoss)
      .op("ShootSounds", &SoundManager::ShootSounds)
      .op("AbbandonaWeapon", &SoundManager::AbbandonaWeapon)
      .op("RicaricaS", &SoundManager::RicaricaS)
      .op("CuoreGuadagnato", &SoundManager::CuoreGuadagnato)
      .op("Razzo", &SoundManager::Razzo)
      .op("SoundRobotColpito", &SoundManager::SoundRobotColpito)
      .op("RicompensaSoun", &SoundManager::RicompensaSoun)
      .op("KeySoundE", &SoundManager::KeySoundE)
      .op("SoundExtraLife", &SoundManager::SoundExtraLife)
      .op("SbloccaPortaSound", &SoundManager::SbloccaPortaSound)
      .op("ClosedSound", &SoundManager::ClosedSound);
}

// Overwrites whatever PlayerSources held with the source found on this object. ShootAudiosources
// is not looked up here, so it has to be filled through its field.
void SoundManager::Start() {
  PlayerSources = GetComponent<AudioSource>();
}

// The volume is given on each call because the effects share one source: the 0.3 of a robot hit
// would otherwise carry over to a key sound meant for 1.0. A missing source or clip returns before
// anything changes, so a sound already playing goes on.
void SoundManager::PlayShared(AudioClip* clip, float volume) {
  AudioSource* s = PlayerSources.Get();
  if (!s || !clip) return;  // an empty clip makes the effect silent
  s->clip = clip;
  s->Play();
  s->volume = volume;
}

void SoundManager::SoundCuore() {
  PlayShared(CuoreSound, 0.8f);
}
void SoundManager::Explosions() {
  PlayShared(Explosion, 0.5f);
}

void SoundManager::BulletEnemy() {
  // Drawn before PlayShared starts the clip, so the new pitch already holds when the sound begins.
  if (AudioSource* s = PlayerSources.Get()) s->pitch = Random::Range(1.0f, 1.5f);
  PlayShared(ProjectileNemico, 0.6f);
}

// Shares its clip with BulletEnemy but plays it at half the volume, 0.3 against 0.6.
void SoundManager::BulletBoss() {
  if (AudioSource* s = PlayerSources.Get()) s->pitch = Random::Range(1.0f, 1.5f);
  PlayShared(ProjectileNemico, 0.3f);
}

void SoundManager::ShootSounds() {
  // Start first, then assign: the new clip takes effect at the next Play, so this shot sounds
  // with the previous shot's clip.
  AudioSource* s = ShootAudiosources.Get();
  // Without a shot source the shot is silent; it does not fall back to the shared one.
  if (!s) return;
  s->Play();
  s->clip = ShootSound;
  s->pitch = Random::Range(1.0f, 1.5f);
  s->volume = 0.5f;
}

void SoundManager::AbbandonaWeapon() {
  PlayShared(AbbandonaClip, 1.0f);
}
void SoundManager::RicaricaS() {
  PlayShared(RicaricaSound, 1.0f);
}
void SoundManager::CuoreGuadagnato() {
  PlayShared(CuoreSound, 0.5f);
}

void SoundManager::Razzo() {
  // Fixed, not drawn: a heart sound played next also comes out at 1.5, until a bullet effect draws
  // another pitch.
  if (AudioSource* s = PlayerSources.Get()) s->pitch = 1.5f;
  PlayShared(RazzoExploded, 0.5f);
}

void SoundManager::SoundRobotColpito() {
  PlayShared(EnemyColpitoS, 0.3f);
}

void SoundManager::RicompensaSoun() {
  if (ricompensaRandom.size() < 3) return;  // needs three clips; uses only the first three
  // The integer range leaves out its upper end, so the index is 0, 1 or 2.
  PlayShared(ricompensaRandom[static_cast<size_t>(Random::Range(0, 3))], 0.5f);
}

void SoundManager::KeySoundE() {
  PlayShared(KeySound, 1.0f);
}
void SoundManager::SoundExtraLife() {
  PlayShared(ExtraLifeSound, 0.8f);
}
void SoundManager::SbloccaPortaSound() {
  PlayShared(SbloccaSoundKey, 1.0f);
}
void SoundManager::ClosedSound() {
  PlayShared(ChisaSoundKey, 1.0f);
}

}  // namespace hb
