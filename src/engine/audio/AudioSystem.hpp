#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBus.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SlotList.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

struct AudioClip;

/// The device side of audio. The null backend plays nothing but keeps each source's playhead
/// in game time, following pitch, so "is it still playing?" answers as it would with sound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts the source's playing clip (AudioSource::PlayingClip) from its playhead; a source
  /// that is not playing (no clip, an empty clip) stops instead. A culled source starts
  /// nothing until it is back in earshot.
  virtual void Play(AudioSource& source) = 0;
  virtual void Stop(AudioSource& source) = 0;
  /// Once a frame, and once more when the source goes out of earshot (AudioSource::Culled);
  /// not while it stays out. Volume, mix level, pitch and loop may have changed; a source back
  /// in earshot carries on from its playhead.
  virtual void Update(AudioSource& source) = 0;
  virtual void Forget(AudioSource& source) = 0;
  virtual void SetListenerVolume(float volume) = 0;
  /// Plays a clip once over whatever the source plays, at the source's volume times the scale
  /// and its pitch. A backend that plays nothing need not override it.
  virtual void PlayOneShot(AudioSource& /*source*/, AudioClip& /*clip*/, float /*volumeScale*/) {}
  virtual bool IsReal() const { return false; }
};

/// Audio for the whole engine: the sources that exist, the listener, the bus levels, the
/// global (master) volume and the backend. Each frame it advances the playheads, fades the
/// spatial sources with their distance from the listener and culls those out of earshot.
class AudioSystem {
 public:
  /// The levels the buses start at: the music sits under the effects.
  static constexpr float kEffectsLevel = 1.0f;
  static constexpr float kMusicLevel = 0.7f;

  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Installs a backend (null: the silent one). The old backend lets go of every source first;
  /// sources that are playing carry on from their playheads on the new one. Best done before
  /// the first scene loads.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  /// The master volume, 0..1.
  float Volume() const { return volume_; }
  /// Clamped to 0..1; a NaN leaves the volume as it was.
  void SetVolume(float v);
  /// The level of a bus, 0..1, applied on top of each source's volume (the master volume
  /// applies on top of both).
  float BusLevel(AudioBus bus) const;
  /// Clamped to 0..1; a NaN or an unknown bus changes nothing. Reaches the device at the next tick.
  void SetBusLevel(AudioBus bus, float level);
  /// Where the listener stands (the runner puts it on the scene's camera each frame).
  void SetListener(Vec2 position) { listener_ = position; }
  /// No listener (a scene without a camera): spatial sources play at full level.
  void ClearListener() { listener_.reset(); }
  std::optional<Vec2> Listener() const { return listener_; }
  /// The fade of a spatial source at a distance from the listener: 1 up to minDistance, then
  /// down along a square curve to 0 at maxDistance and beyond (out of earshot).
  static float Attenuation(float distance, float minDistance, float maxDistance);
  void Register(AudioSource& s);
  void Unregister(AudioSource& s);
  /// Advances every playing source by the frame time (unscaled: sound goes on when paused),
  /// sets its mix level and culling from the bus and the listener, then hands it to the
  /// backend, which sends the frame's starts and changes to the device. Copies of one looping
  /// clip heard at once share the level of the loudest. A source that stays out of earshot
  /// costs its playhead and its distance only.
  void Tick(float unscaledSeconds);
  size_t SourceCount() const { return sources_.Size(); }

 private:
  /// Sets the source's mix level and culling for this frame.
  void Place(AudioSource& s) const;
  /// The clip of a looping source that is heard this frame; null otherwise.
  static const AudioClip* HeardLoop(const AudioSource& s);
  /// Volume times mix level.
  static float Heard(const AudioSource& s);
  /// One looping clip heard from several sources this frame.
  struct LoopCopies {
    const AudioClip* clip;
    float loudest, sum;
  };

  std::unique_ptr<AudioBackend> backend_;
  SlotList<AudioSource, &AudioSource::systemSlot_> sources_;
  float volume_ = 1.0f;
  std::optional<Vec2> listener_;
  std::array<float, 2> busLevels_{kEffectsLevel, kMusicLevel};
  std::vector<LoopCopies> copies_;  // kept to spare an allocation each tick
};

}  // namespace hb
