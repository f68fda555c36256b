/*
 * Moves a track's volume up or down one step per call, keeping its state in the caller's flags.
 */
#include "audio/MusicFade.hpp"

#include "engine/audio/AudioSource.hpp"

namespace hb {

void MusicFade::Step(AudioSource* track, bool& AttivaAudio, bool& DisattivaAudio, bool& Attiv,
                     float dt) {
  if (!track) return;
  if (AttivaAudio) {
    if (Attiv) {
      track->Play();
      Attiv = false;
    }
    // From 0 the rise takes about one second; the fall from 0.7 takes about 0.7 seconds.
    track->volume += 0.7f * dt;
    if (track->volume >= 0.7f) {
      AttivaAudio = false;
      Attiv = true;
    }
  }
  if (DisattivaAudio) {
    track->volume -= 1.0f * dt;
    if (track->volume <= 0) {
      track->Stop();
      DisattivaAudio = false;
    }
  }
}

}  // namespace hb
