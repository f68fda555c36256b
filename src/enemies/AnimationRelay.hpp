#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace hb {

class AudioSource;
class Component;
class GameObject;

/// What the animation relays of enemies and doors share: removing the animated thing after a
/// delay, moving a door out of play and playing one of their clips.
class AnimationRelay {
 public:
  /// Removes monster (the relay's own object when null) delay seconds from now.
  static void RemoveAfter(Component& relay, GameObject* monster, float delay);
  /// Moves a door far out of play, where nothing meets it.
  static void OutOfPlay(GameObject* door);
  /// Plays clip on the source, then sets the volume; nothing for a missing source or clip.
  static void Play(AudioSource* source, const std::vector<AudioClip*>& clips, std::size_t clip,
                   float volume);
};

}  // namespace hb
