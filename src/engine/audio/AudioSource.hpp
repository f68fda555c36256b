#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A sound source on an object: a clip, play and stop, loop, volume and pitch. A clip assigned
/// while playing takes effect at the next Play. Disabling the source stops it; showing an
/// object whose source plays on show starts it.
class AudioSource : public Component {
 public:
  static void Describe(ComponentInfo<AudioSource>& info);

  AudioClip* clip = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  void Play();
  void Stop();
  /// Plays a clip once over whatever this source is doing.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
  bool IsPlaying() const { return playing_; }
  /// The clip of the current playback (may differ from `clip` until the next Play).
  AudioClip* PlayingClip() const { return playingClip_; }
  float Time() const { return playhead_; }
  /// Backend bookkeeping: advances the playhead by real seconds times pitch.
  void Advance(float seconds);
  unsigned backendVoice = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioClip* playingClip_ = nullptr;
  float playhead_ = 0;
  bool playing_ = false;
  bool registered_ = false;
  std::vector<float> oneShotsLeft_;
};

}  // namespace hb
