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
  for (AudioSource* s : sources_) {
    backend_->Forget(*s);
    s->DetachFromSystem();
  }
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (backend_) {
    for (AudioSource* s : sources_) backend_->Forget(*s);
  }
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  backend_->SetListenerVolume(volume_);
  for (AudioSource* s : sources_) {
    if (s->IsPlaying()) backend_->Play(*s);
  }
}

void AudioSystem::SetVolume(float v) {
  if (std::isnan(v)) return;
  volume_ = std::clamp(v, 0.0f, 1.0f);
  backend_->SetListenerVolume(volume_);
}

void AudioSystem::Register(AudioSource& s) {
  if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void AudioSystem::Unregister(AudioSource& s) {
  backend_->Forget(s);
  sources_.erase(std::remove(sources_.begin(), sources_.end(), &s), sources_.end());
}

void AudioSystem::Tick(float unscaledSeconds) {
  for (AudioSource* s : sources_) {
    s->Advance(unscaledSeconds);
    backend_->Update(*s);
  }
}

}  // namespace hb
