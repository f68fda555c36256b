/*
 * Holds the steps that animation relays share, without any state. The pointers may be null: a
 * missing monster means the relay's own object, and a missing door or source means nothing
 * happens.
 */
#include "enemies/AnimationRelay.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace hb {

void AnimationRelay::RemoveAfter(Component& relay, GameObject* monster, float delay) {
  relay.Destroy(monster ? monster : &relay.gameObject(), delay);
}

void AnimationRelay::OutOfPlay(GameObject* door) {
  if (door) door->transform().SetPosition({100000, 100000, 10000});
}

void AnimationRelay::Play(AudioSource* source, const std::vector<AudioClip*>& clips,
                          std::size_t clip, float volume) {
  // With three clips, index 3 is refused here, before the source's current clip is replaced.
  if (!source || clip >= clips.size() || !clips[clip]) return;
  source->clip = clips[clip];
  source->Play();
  source->volume = volume;
}

}  // namespace hb
