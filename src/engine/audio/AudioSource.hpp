#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSystem;

/// A sound source on an object: a clip, play and stop, loop, volume and pitch. A clip assigned
/// while playing takes effect at the next Play. Disabling the source stops it; showing an
/// object whose source plays on show starts it.
class AudioSource final : public Component {
 public:
  static void Describe(ComponentInfo<AudioSource>& info);
  ~AudioSource() override;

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
  /// One-shots of this source still sounding by the game's playhead rule.
  size_t OneShotsPlaying() const { return oneShotsLeft_.size(); }
  /// Backend bookkeeping: advances the playhead by real seconds times pitch.
  void Advance(float seconds);
  /// Set by the device backend for diagnostics (the OpenAL backend: the AL source of the main
  /// playback, 0 when it holds none).
  unsigned backendVoice = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  uint32_t systemSlot_ = ~0u;  // where the audio system lists it
  /// The engine's audio, registering this source on first use; null without an engine.
  AudioSystem* System();
  void Unregister();
  /// The audio system is going away before this source.
  void DetachFromSystem() { system_ = nullptr; }

  AudioClip* playingClip_ = nullptr;
  AudioSystem* system_ = nullptr;  // where this source is registered
  float playhead_ = 0;
  bool playing_ = false;
  std::vector<float> oneShotsLeft_;
};

}  // namespace hb
