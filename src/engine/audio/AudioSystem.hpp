#pragma once
#include <memory>
#include <vector>

namespace hb {

class AudioSource;
struct AudioClip;

/// The device side of audio. The null backend plays nothing but keeps each source's playhead
/// in game time, following pitch, so "is it still playing?" answers as it would with sound.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(AudioSource& source) = 0;
  virtual void Stop(AudioSource& source) = 0;
  virtual void Update(AudioSource& source) = 0;  // volume, pitch, loop changed
  virtual void Forget(AudioSource& source) = 0;
  virtual void SetListenerVolume(float volume) = 0;
  virtual bool IsReal() const { return false; }
};

/// Audio for the whole engine: the sources that exist, the global (listener) volume and the
/// backend. Each frame it advances the playheads.
class AudioSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem();

  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  float Volume() const { return volume_; }
  void SetVolume(float v);
  void Register(AudioSource& s);
  void Unregister(AudioSource& s);
  /// Advances every playing source by the frame time (unscaled: sound goes on when paused).
  void Tick(float unscaledSeconds);

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  float volume_ = 1.0f;
};

}  // namespace hb
