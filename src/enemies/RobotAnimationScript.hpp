#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class Enemy_Ai_WitchPath;
class PlayerMove;

/// The relay on robot animations: the shot at the muzzle frame (none during the hit pause or
/// after death), the death drop without blood, the removal and the robot's sounds.
class RobotAnimationScript : public Component {
 public:
  static void Describe(ComponentInfo<RobotAnimationScript>& info);

  Handle<GameObject> Monster;  // the object to remove; this one when absent
  float TempoDistruzione = 0;
  Handle<AudioSource> Source;
  std::vector<AudioClip*> Clip;   // 0 run, 1 switch-on, 2 death, 3 before death, 4 shot
  AudioClip* ColpitoS = nullptr;  // not used
  Handle<GameObject> pointShoot;
  Handle<Enemy_Ai_WitchPath> EnemyScript;
  int randomRicompensa = 0;
  Handle<PlayerMove> PlayerScript;
  Handle<GameObject> DoorOpen;

  void Start() override;
  void Dext();
  void SpwnObject();
  void Shoot();
  void SoundRun() { Play(0, 0.4f); }
  void SoundAttiva() { Play(1, 0.2f); }
  void SoundPrimaDex() { Play(3, 0.6f); }
  void Sounddex() { Play(2, 0.5f); }
  void DoorOpenOff();

 private:
  void Play(size_t clip, float volume);
};

}  // namespace hb
