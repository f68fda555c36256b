#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;

/// The shield's sounds: a looping hum, and one-shots for shield on, destroyed and hit. The
/// shield's animation calls these by name; the player's hit handling calls HitClip.
class ScudoAniimationEvent : public Component {
 public:
  static void Describe(ComponentInfo<ScudoAniimationEvent>& info);

  Handle<AudioSource> Sound;
  Handle<AudioSource> AttivoSound;
  std::vector<AudioClip*> Clip;  // shield on, shield destroyed, shield hit

  void AttivaClip() { PlayClip(0); }
  void DestroyClip() { PlayClip(1); }
  void HitClip() { PlayClip(2); }
  void IdleSound();
  void IdleStop();

 private:
  void PlayClip(size_t i);
};

}  // namespace hb
