#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"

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

float AudioSystem::BusLevel(AudioBus bus) const {
  const size_t i = static_cast<size_t>(bus);
  return i < busLevels_.size() ? busLevels_[i] : 1.0f;
}

void AudioSystem::SetBusLevel(AudioBus bus, float level) {
  const size_t i = static_cast<size_t>(bus);
  if (std::isnan(level) || i >= busLevels_.size()) return;
  busLevels_[i] = std::clamp(level, 0.0f, 1.0f);
}

float AudioSystem::Attenuation(float distance, float minDistance, float maxDistance) {
  if (!(distance < maxDistance)) return 0;  // out of earshot (a NaN distance too)
  if (distance <= minDistance) return 1;
  // A square curve: a sound halfway out is at a quarter (-12 dB), and it reaches silence
  // smoothly, so crossing into earshot never pops.
  const float t = (maxDistance - distance) / (maxDistance - minDistance);
  return t * t;
}

void AudioSystem::Place(AudioSource& s) const {
  float level = BusLevel(s.bus);
  bool culled = false;
  if (listener_ && s.spatial && s.bus != AudioBus::Music) {
    const float distance = Vec2::Distance(s.transform().Position().xy(), *listener_);
    const float fade = Attenuation(distance, s.minDistance, s.maxDistance);
    culled = fade <= 0;
    level *= fade;
  }
  s.mixLevel_ = level;
  s.culled_ = culled;
}

const AudioClip* AudioSystem::HeardLoop(const AudioSource& s) {
  if (s.culled_ || s.mute || !s.loop || !s.IsPlaying()) return nullptr;
  return s.PlayingClip();
}

float AudioSystem::Heard(const AudioSource& s) {
  return (s.volume > 0 ? std::min(s.volume, 1.0f) : 0.0f) * s.mixLevel_;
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
  copies_.clear();
  for (size_t i = 0; i < count; ++i) {
    AudioSource* s = sources_.Raw()[i];
    if (!s) continue;
    s->Advance(unscaledSeconds);
    s->wasCulled_ = s->culled_;
    Place(*s);
    if (const AudioClip* clip = HeardLoop(*s)) {
      const float gain = Heard(*s);
      auto it = std::find_if(copies_.begin(), copies_.end(),
                             [clip](const LoopCopies& c) { return c.clip == clip; });
      if (it == copies_.end()) {
        copies_.push_back({clip, gain, gain});
      } else {
        it->loudest = std::max(it->loudest, gain);
        it->sum += gain;
      }
    }
  }
  for (size_t i = 0; i < count; ++i) {
    AudioSource* s = sources_.Raw()[i];
    if (!s) continue;
    if (const AudioClip* clip = HeardLoop(*s)) {
      // Copies of one loop started together (a floor's hazards start with the scene) add up in
      // phase: a group of them is heard as loud as its loudest copy, not as their sum.
      for (const LoopCopies& c : copies_)
        if (c.clip == clip && c.sum > c.loudest) s->mixLevel_ *= c.loudest / c.sum;
    }
    if (s->wasCulled_ && s->culled_) continue;  // still out of earshot: nothing for the device
    backend_->Update(*s);
  }
}

}  // namespace hb
