#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSystem.hpp"

namespace hb {

/// Plays the game's sounds through OpenAL Soft. Each AudioSource that has played holds one AL
/// source until the component goes; one-shots share a small pool of voices; each clip is
/// uploaded to an AL buffer on its first play and kept. Starts and changes of volume, pitch and
/// loop reach the device in AudioSystem::Tick, after the frame's game code: an effect started
/// and then turned down in the same frame never blares for a moment. The game's playhead stays
/// the answer to "is it playing?"; the device follows it. A source out of earshot is stopped on
/// the device (it is not mixed) and picked up at its playhead when heard again. The output
/// limiter is on, so the mix never clips. Game thread only.
class OpenAlBackend : public AudioBackend {
 public:
  static constexpr int kOneShotVoices = 16;

  /// Opens an output device (null: the default one). Null, with the reason in error, when there
  /// is none.
  static std::unique_ptr<OpenAlBackend> Open(std::string& error, const char* deviceName = nullptr);
  /// The default device, or null after a single log line: the game then runs silent on the null
  /// backend (AudioSystem::SetBackend(nullptr)).
  static std::unique_ptr<OpenAlBackend> OpenOrWarn();

  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  void Play(AudioSource& source) override;
  void Stop(AudioSource& source) override;
  void Update(AudioSource& source) override;
  void Forget(AudioSource& source) override;
  void SetListenerVolume(float volume) override;
  void PlayOneShot(AudioSource& source, AudioClip& clip, float volumeScale) override;
  bool IsReal() const override { return true; }

  // What the device holds, for tests and diagnostics.
  /// The AL source of a component's main playback; 0 before its first Play.
  ALuint SourceOf(const AudioSource& source) const;
  /// AL sources held for components (the one-shot pool not counted).
  size_t SourceCount() const { return main_.size(); }
  /// The pool's AL sources in pool order (fewer than kOneShotVoices if the device ran out).
  std::vector<ALuint> OneShotVoices() const;
  /// The pool voice a component's latest one-shot went to; 0 when it has none.
  ALuint LatestOneShotOf(const AudioSource& source) const;
  size_t BufferCount() const { return allBuffers_.size(); }
  /// Whether the device limits its output (asked for at open; false where unsupported).
  bool OutputLimiter() const;
  std::string DeviceName() const;
  /// The first AL error since the last call (AL_NO_ERROR when none were seen).
  ALenum TakeError();

 private:
  /// A component's main playback.
  struct Voice {
    ALuint source = 0;
    ALuint startBuffer = 0;  // non-zero: start this buffer at the next Update
    float startOffset = 0;   // seconds into the clip
    float length = 0;        // of the clip on the AL source, in seconds; 0: none
    int sampleRate = 0;
    // What the AL source was last given, so unchanged values are not sent each frame.
    float gain = -1, pitch = -1;
    int looping = -1;
    bool culled = false;  // stopped because out of earshot; resumes at the playhead
  };
  /// A pool voice for one-shots.
  struct OneShot {
    ALuint source = 0;
    const AudioSource* owner = nullptr;  // null: free
    ALuint startBuffer = 0;
    float scale = 1;
    uint64_t order = 0;  // when it was taken; the oldest is reused when all are busy
    float gain = -1, pitch = -1;
  };

  OpenAlBackend(ALCdevice* device, ALCcontext* context);
  void MakeCurrent();
  /// Records and logs (once per kind) an AL error raised by the calls just made.
  void Check(const char* what);
  /// The AL buffer of a clip, uploading it on first use; 0 for an empty or unusable clip.
  ALuint BufferFor(AudioClip& clip);
  Voice* VoiceFor(AudioSource& source);
  OneShot* TakeOneShotVoice();
  void Release(OneShot& voice);
  /// The source went out of earshot: stop its sounds on the device.
  void Silence(AudioSource& source);
  /// Back in earshot: restart what the game still plays, at its playhead.
  void Resume(AudioSource& source, Voice& v);
  ALint State(ALuint source) const;
  static void Send(ALuint source, float gain, float pitch, float& sentGain, float& sentPitch);

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unordered_map<const AudioSource*, Voice> main_;
  std::vector<OneShot> pool_;
  uint64_t oneShotOrder_ = 0;
  /// Which buffer each clip was given; it counts only while the clip still names it in
  /// backendBuffer, so a new clip at a dead clip's address is uploaded afresh.
  std::unordered_map<const AudioClip*, ALuint> buffers_;
  std::vector<ALuint> allBuffers_;  // freed at shutdown, after the sources that play them
  ALenum firstError_ = AL_NO_ERROR;
};

}  // namespace hb
