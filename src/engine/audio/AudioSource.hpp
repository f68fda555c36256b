#pragma once
#include <vector>

#include "engine/audio/AudioBus.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSystem;

/// A sound source on an object: a clip, play and stop, loop, volume and pitch. A clip assigned
/// while playing takes effect at the next Play. Disabling the source stops it; showing an
/// object whose source plays on show starts it. A spatial source fades with its distance from
/// the listener (the camera) and is not played at all out of earshot; its playhead runs on.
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
  /// Heard from where its object stands: fades with distance and is culled out of earshot.
  /// Interface sounds set it false; a source on the music bus is never spatial.
  bool spatial = true;
  /// Full level up to this distance from the listener, in world units.
  float minDistance = 3.0f;
  /// Silent and culled from this distance on.
  float maxDistance = 13.0f;
  /// The level of the mix the source plays at.
  AudioBus bus = AudioBus::Effects;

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
  /// This frame's share of the mix besides its own volume: the bus level times the fade with
  /// distance. Set by the audio system's tick; 1 before the first.
  float MixLevel() const { return mixLevel_; }
  /// Out of earshot at the last tick: the device plays nothing for it, its playhead runs on.
  bool Culled() const { return culled_; }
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
  float mixLevel_ = 1;
  bool playing_ = false;
  bool culled_ = false;
  bool wasCulled_ = false;  // at the tick before
  std::vector<float> oneShotsLeft_;
};

}  // namespace hb
