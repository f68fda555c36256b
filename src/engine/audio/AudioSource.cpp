#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void AudioSource::Describe(ComponentInfo<AudioSource>& info) {
  info.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (!registered_) {
    Engine::Current().audio().Register(*this);
    registered_ = true;
  }
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (registered_) Engine::Current().audio().Unregister(*this);
  registered_ = false;
}

void AudioSource::Play() {
  playingClip_ = clip;
  playhead_ = 0;
  playing_ = clip != nullptr && clip->Length() > 0;
  if (!registered_) {
    Engine::Current().audio().Register(*this);
    registered_ = true;
  }
  Engine::Current().audio().Backend().Play(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  playhead_ = 0;
  oneShotsLeft_.clear();
  if (registered_) Engine::Current().audio().Backend().Stop(*this);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot || oneShot->Length() <= 0) return;
  (void)volumeScale;
  oneShotsLeft_.push_back(oneShot->Length());
  AudioClip* keep = playingClip_;
  bool wasPlaying = playing_;
  float head = playhead_;
  // The backend plays one-shots on a voice of their own; the main playback is untouched.
  playingClip_ = oneShot;
  Engine::Current().audio().Backend().Play(*this);
  playingClip_ = keep;
  playing_ = wasPlaying;
  playhead_ = head;
}

void AudioSource::Advance(float seconds) {
  float step = seconds * std::max(0.0f, pitch);
  for (float& left : oneShotsLeft_) left -= step;
  oneShotsLeft_.erase(
      std::remove_if(oneShotsLeft_.begin(), oneShotsLeft_.end(), [](float l) { return l <= 0; }),
      oneShotsLeft_.end());
  if (!playing_ || !playingClip_) return;
  playhead_ += step;
  float len = playingClip_->Length();
  if (playhead_ >= len) {
    if (loop && len > 0) {
      while (playhead_ >= len) playhead_ -= len;
    } else {
      playing_ = false;
      playhead_ = 0;
    }
  }
}

}  // namespace hb
