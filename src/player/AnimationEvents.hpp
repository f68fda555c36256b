#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class PlayerMove;
class SavedSystem;

/// The relay on the player's animations: footsteps, the droid-hit and teleport sounds, and the
/// frame a shot leaves the muzzle.
class AnimationEvents : public Component {
 public:
  static void Describe(ComponentInfo<AnimationEvents>& info);

  Handle<PlayerMove> PlayeScript;
  std::vector<AudioClip*> StepSound;
  std::vector<AudioClip*> OtherS;     // 0: hit by a droid
  std::vector<AudioClip*> DeathClip;  // 0 and 1
  Handle<AudioSource> Sources;
  Handle<SavedSystem> SSystem;

  void Start() override;
  void InstanziateShoot();
  void StepSounds();
  void RobotColpito1();
  void Death1();
  void Death2();
  void SoundTeleport();

 private:
  void PlayOn(const std::vector<AudioClip*>& clips, size_t i, float volume);
};

}  // namespace hb
