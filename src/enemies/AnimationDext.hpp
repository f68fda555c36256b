#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class New_BigZomby;
class PlayerMove;

/// The relay on enemy, giant-zombie, door and effect animations: the frames that remove the
/// object, drop the reward, fire, play its sounds, hold and release the giant and end the
/// player's teleport.
class AnimationDext : public Component {
 public:
  static void Describe(ComponentInfo<AnimationDext>& info);

  Handle<GameObject> Monster;  // the object to remove; this one when absent
  float TempoDistruzione = 0;
  std::vector<AudioClip*> Sound;
  Handle<AudioSource> SoundStep;
  float radius = 1;
  int randomRicompensa = 0;
  Handle<PlayerMove> PlayerScript;
  Handle<GameObject> DoorOpen;
  Handle<New_BigZomby> BigScript;   ///< the giant zombie this relay animates
  Handle<GameObject> ShootPosBigZ;  // the giant zombie's muzzle
  bool AttivaSoundMonster = false;  // roar every 10 s from 1 s after the start
  Handle<AudioSource> Sources2;     // the roar's source
  Handle<AudioSource> PigDestry;

  void Start() override;
  /// The death drop, with the blood splash.
  void SpwnObject();
  void Shoot();
  void ShootDroideSmall();
  void SoundPig();
  void BigMonsterUlulato();
  void pigDext();
  void Dext();
  void Fade();
  void DoorOpenOff();
  /// The giant's heavy shot leaves its muzzle.
  void ShootBigZ();
  /// The giant's animation holds it still, then lets it walk again.
  void StopBigZ();
  void StartBigZ();
  void AudoS() { Play(0, 0.1f); }
  void BigAudoS() { Play(0, 0.5f); }
  void AudoHit() { Play(3, 0.5f); }
  void AudoDex() { Play(1, 0.5f); }
  void AudioColpire() { Play(2, 0.5f); }

 private:
  void Play(size_t clip, float volume);
};

}  // namespace hb
