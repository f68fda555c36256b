#pragma once

namespace hb {

class AudioSource;

/// The music fade rule shared by every owner of a music track (arenas, hordes, boss starters).
/// The owner only raises its flags; this does the fade once a frame:
/// - AttivaAudio: start the track if Attiv (then clear Attiv), raise the volume by 0.7 a second;
///   at 0.7 or more clear AttivaAudio and set Attiv again.
/// - DisattivaAudio: lower the volume by 1 a second; at 0 or less stop the track and clear it.
/// Both may run in the same frame.
class MusicFade {
 public:
  static void Step(AudioSource* track, bool& AttivaAudio, bool& DisattivaAudio, bool& Attiv,
                   float dt);
};

}  // namespace hb
