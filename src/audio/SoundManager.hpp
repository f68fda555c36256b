#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;

/// The scene's short sound effects. One shared source plays every effect (a new one cuts off
/// the last), and a second source plays only the player's shots, so firing never cuts off a
/// pickup. Pitch stays as the last operation left it.
class SoundManager final : public Component {
 public:
  static void Describe(ComponentInfo<SoundManager>& info);

  AudioClip* Explosion = nullptr;
  AudioClip* ProjectileNemico = nullptr;
  AudioClip* ShootSound = nullptr;
  AudioClip* RicaricaSound = nullptr;
  AudioClip* KeySound = nullptr;
  AudioClip* SbloccaSoundKey = nullptr;
  AudioClip* ChisaSoundKey = nullptr;
  AudioClip* CuoreSound = nullptr;
  AudioClip* ExtraLifeSound = nullptr;
  std::vector<AudioClip*> ricompensaRandom;
  AudioClip* EnemyColpitoS = nullptr;
  AudioClip* RazzoExploded = nullptr;
  AudioClip* AbbandonaClip = nullptr;
  Handle<AudioSource> PlayerSources;
  Handle<AudioSource> ShootAudiosources;

  void Start() override;

  void SoundCuore();
  void Explosions();
  void BulletEnemy();
  void BulletBoss();
  void ShootSounds();
  void AbbandonaWeapon();
  void RicaricaS();
  void CuoreGuadagnato();
  void Razzo();
  void SoundRobotColpito();
  void RicompensaSoun();
  void KeySoundE();
  void SoundExtraLife();
  void SbloccaPortaSound();
  void ClosedSound();

 private:
  /// Assigns the clip, starts the shared source, then sets the volume.
  void PlayShared(AudioClip* clip, float volume);
};

}  // namespace hb
