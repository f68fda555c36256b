/*
 * Keeps the game's own record of what a source is playing and passes starts and stops to the audio
 * backend. Play, Stop and PlayOneShot change that record first and call the backend after, since
 * it reads the source's state. Advance moves the record on with time, whether or not a device
 * sounds. The source registers through System on first need and leaves through Unregister.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/data/LoadContext.hpp"

namespace hb {
namespace {

void CheckBus(const AudioBus& bus, LoadContext& ctx) {
  if (bus != AudioBus::Effects && bus != AudioBus::Music)
    ctx.Fail("unknown bus " + std::to_string(static_cast<int>(bus)) + " (0 effects, 1 music)");
}

}  // namespace

void AudioSource::Describe(ComponentInfo<AudioSource>& info) {
  info.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .field("spatial", &AudioSource::spatial)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .field("bus", &AudioSource::bus, &CheckBus)
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
  // A scene being dropped deletes its components without OnDestroy: the audio system and the
  // backend must still let go of this source.
  Unregister();
}

AudioSystem* AudioSource::System() {
  // Without an engine this stays null, and the next call tries again.
  if (!system_ && Engine::HasCurrent()) {
    system_ = &Engine::Current().audio();
    system_->Register(*this);
  }
  return system_;
}

void AudioSource::Unregister() {
  if (system_) system_->Unregister(*this);
  // Clearing the pointer lets OnDestroy and the destructor both come through here, the second
  // doing nothing.
  system_ = nullptr;
}

void AudioSource::OnEnable() {
  System();
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Unregister();
}

void AudioSource::Play() {
  playingClip_ = clip;
  playhead_ = 0;
  // An empty clip counts as not playing, yet the backend is still called so that it ends the
  // previous sound.
  playing_ = clip != nullptr && clip->Length() > 0;
  if (AudioSystem* audio = System()) audio->Backend().Play(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  playhead_ = 0;
  oneShotsLeft_.clear();
  // Uses system_ directly, so stopping a source that was never registered does not register it.
  if (system_) system_->Backend().Stop(*this);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot || oneShot->Length() <= 0) return;
  // The backend plays one-shots on voices of their own; the main playback is untouched.
  oneShotsLeft_.push_back(oneShot->Length());
  if (AudioSystem* audio = System()) audio->Backend().PlayOneShot(*this, *oneShot, volumeScale);
}

void AudioSource::Advance(float seconds) {
  // Negative pitch counts as 0, so the playhead never runs backwards; 0.5 s at pitch 2 moves it 1
  // s.
  float step = std::max(0.0f, seconds) * std::max(0.0f, pitch);
  if (!std::isfinite(step)) step = 0;  // an endless pitch would never let a loop wrap
  for (float& left : oneShotsLeft_) left -= step;
  oneShotsLeft_.erase(
      std::remove_if(oneShotsLeft_.begin(), oneShotsLeft_.end(), [](float l) { return l <= 0; }),
      oneShotsLeft_.end());
  if (!playing_ || !playingClip_) return;
  playhead_ += step;
  float len = playingClip_->Length();
  if (playhead_ >= len) {
    if (loop && len > 0) {
      // The remainder keeps the overshoot: in a 2 s loop 2.3 becomes 0.3, and a long frame
      // reaching 5 becomes 1.
      playhead_ = std::fmod(playhead_, len);
    } else {
      playing_ = false;
      playhead_ = 0;
    }
  }
}

}  // namespace hb
