#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.hpp"

namespace hb {
namespace {

/// Plays nothing; the sources keep their own playheads.
class NullAudioBackend : public AudioBackend {
 public:
  void Play(AudioSource&) override {}
  void Stop(AudioSource&) override {}
  void Update(AudioSource&) override {}
  void Forget(AudioSource&) override {}
  void SetListenerVolume(float) override {}
};

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) {
  SetBackend(std::move(backend));
}

AudioSystem::~AudioSystem() {
  // Sources that outlive the engine's audio must not call back into it.
  for (AudioSource* s : sources_.Items()) {
    backend_->Forget(*s);
    s->DetachFromSystem();
  }
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (backend_) {
    for (AudioSource* s : sources_.Items()) backend_->Forget(*s);
  }
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  backend_->SetListenerVolume(volume_);
  for (AudioSource* s : sources_.Items()) {
    if (s->IsPlaying()) backend_->Play(*s);
  }
}

void AudioSystem::SetVolume(float v) {
  if (std::isnan(v)) return;
  volume_ = std::clamp(v, 0.0f, 1.0f);
  backend_->SetListenerVolume(volume_);
}

void AudioSystem::Register(AudioSource& s) {
  sources_.Add(s);
}

void AudioSystem::Unregister(AudioSource& s) {
  backend_->Forget(s);
  sources_.Remove(s);
}

void AudioSystem::Tick(float unscaledSeconds) {
  // A source that stops and leaves while the list is walked leaves a hole, skipped.
  const size_t count = sources_.Items().size();
  for (size_t i = 0; i < count; ++i) {
    AudioSource* s = sources_.Raw()[i];
    if (!s) continue;
    s->Advance(unscaledSeconds);
    backend_->Update(*s);
  }
}

}  // namespace hb
