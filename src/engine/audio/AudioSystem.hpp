#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SlotList.hpp"

namespace hb {

struct AudioClip;

/// The device side of audio. The null backend plays nothing but keeps each source's playhead
/// in game time, following pitch, so "is it still playing?" answers as it would with sound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts the source's playing clip (AudioSource::PlayingClip) from its playhead; a source
  /// that is not playing (no clip, an empty clip) stops instead.
  virtual void Play(AudioSource& source) = 0;
  virtual void Stop(AudioSource& source) = 0;
  virtual void Update(AudioSource& source) = 0;  // volume, pitch, loop changed
  virtual void Forget(AudioSource& source) = 0;
  virtual void SetListenerVolume(float volume) = 0;
  /// Plays a clip once over whatever the source plays, at the source's volume times the scale
  /// and its pitch. A backend that plays nothing need not override it.
  virtual void PlayOneShot(AudioSource& /*source*/, AudioClip& /*clip*/, float /*volumeScale*/) {}
  virtual bool IsReal() const { return false; }
};

/// Audio for the whole engine: the sources that exist, the global (listener) volume and the
/// backend. Each frame it advances the playheads.
class AudioSystem {
 public:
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
  void Register(AudioSource& s);
  void Unregister(AudioSource& s);
  /// Advances every playing source by the frame time (unscaled: sound goes on when paused),
  /// then hands each to the backend, which sends the frame's starts and changes to the device.
  void Tick(float unscaledSeconds);
  size_t SourceCount() const { return sources_.Size(); }

 private:
  std::unique_ptr<AudioBackend> backend_;
  SlotList<AudioSource, &AudioSource::systemSlot_> sources_;
  float volume_ = 1.0f;
};

}  // namespace hb
