#include "engine/audio/OpenAlBackend.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/QuietStderr.hpp"
#include "engine/core/Log.hpp"

namespace hb {
namespace {

/// OpenAL Soft's mixer steps no faster than this; higher values would only mislead.
constexpr float kMaxPitch = 255.0f;

/// 0..1; NaN and negatives are silence.
float Clamp01(float v) {
  return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

/// The source's volume times its share of the mix (bus and distance); the master volume is
/// the listener's gain.
float GainOf(const AudioSource& s) {
  return s.mute ? 0.0f : Clamp01(Clamp01(s.volume) * s.MixLevel());
}

/// The game's playhead stands still at pitch 0 or below; so does the device.
float PitchOf(const AudioSource& s) {
  return s.pitch > 0 ? std::min(s.pitch, kMaxPitch) : 0.0f;
}

/// A start offset that AL accepts: inside the clip, at least one sample before its end.
float OffsetIn(float t, float length, int sampleRate) {
  float last = length - 1.0f / static_cast<float>(std::max(sampleRate, 1));
  if (!(t > 0) || last <= 0) return 0;
  return std::min(t, last);
}

/// Plain, non-positional playback on the listener: the fade with distance and the culling are
/// the audio system's (AudioSource::MixLevel, AudioSource::Culled).
void SetUpSource(ALuint source) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0, 0, 0);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string& error, const char* deviceName) {
  ALCdevice* device = nullptr;
  {
    // ALSOFT_LOGLEVEL set: whoever runs the game wants the sound library's own messages.
    QuietStderr quiet(std::getenv("ALSOFT_LOGLEVEL") == nullptr);
    device = alcOpenDevice(deviceName);
  }
  if (!device) {
    error = deviceName ? "cannot open the audio device \"" + std::string(deviceName) + "\""
                       : std::string("no audio output device");
    return nullptr;
  }
  // The output limiter keeps the peaks of a busy moment from clipping. OpenAL Soft may leave
  // it off for float output, which most sound servers take, so it is asked for here.
  const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  const bool canLimit = alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE;
  if (!canLimit) Log::WarnOnce("openal:limiter", "audio: no output limiter; loud moments may clip");
  ALCcontext* context = alcCreateContext(device, canLimit ? limited : nullptr);
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    error = "cannot start audio on \"" + std::string(name ? name : "?") + "\"";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenOrWarn() {
  std::string error;
  auto backend = Open(error);
  if (!backend) Log::Warn("audio: ", error, "; the game runs silent");
  return backend;
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {
  MakeCurrent();
  alGetError();
  alDistanceModel(AL_NONE);
  for (int i = 0; i < kOneShotVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) break;
    SetUpSource(source);
    pool_.push_back(OneShot{source});
  }
  if (pool_.size() < kOneShotVoices)
    Log::WarnOnce("openal:pool", "audio: only ", pool_.size(), " voices for one-shots");
  Check("setup");
}

OpenAlBackend::~OpenAlBackend() {
  MakeCurrent();
  // Sources first: a buffer still attached to one cannot be deleted.
  for (auto& [owner, voice] : main_) {
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
  }
  for (OneShot& o : pool_) {
    alSourceStop(o.source);
    alDeleteSources(1, &o.source);
  }
  if (!allBuffers_.empty())
    alDeleteBuffers(static_cast<ALsizei>(allBuffers_.size()), allBuffers_.data());
  alGetError();
  if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlBackend::MakeCurrent() {
  // Another engine (tests nest them) may have its own device and context.
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void OpenAlBackend::Check(const char* what) {
  ALenum e = alGetError();
  if (e == AL_NO_ERROR) return;
  if (firstError_ == AL_NO_ERROR) firstError_ = e;
  const ALchar* text = alGetString(e);
  Log::WarnOnce(std::string("openal:") + what, "audio: OpenAL error on ", what, ": ",
                text ? text : "?");
}

ALenum OpenAlBackend::TakeError() {
  MakeCurrent();
  Check("query");
  ALenum e = firstError_;
  firstError_ = AL_NO_ERROR;
  return e;
}

bool OpenAlBackend::OutputLimiter() const {
  if (alcIsExtensionPresent(device_, "ALC_SOFT_output_limiter") != ALC_TRUE) return false;
  ALCint on = ALC_FALSE;
  alcGetIntegerv(device_, ALC_OUTPUT_LIMITER_SOFT, 1, &on);
  return on == ALC_TRUE;
}

std::string OpenAlBackend::DeviceName() const {
  const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  return name ? name : "";
}

ALint OpenAlBackend::State(ALuint source) const {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

void OpenAlBackend::Send(ALuint source, float gain, float pitch, float& sentGain,
                         float& sentPitch) {
  if (gain != sentGain) {
    alSourcef(source, AL_GAIN, gain);
    sentGain = gain;
  }
  if (pitch != sentPitch) {
    alSourcef(source, AL_PITCH, pitch);
    sentPitch = pitch;
  }
}

ALuint OpenAlBackend::BufferFor(AudioClip& clip) {
  if (clip.samples.empty() || clip.sampleRate <= 0) return 0;
  if (auto it = buffers_.find(&clip); it != buffers_.end() && it->second == clip.backendBuffer)
    return it->second;
  if (clip.samples.size() > static_cast<size_t>(INT_MAX) / sizeof(int16_t)) {
    Log::WarnOnce("openal:long:" + clip.name, "audio: clip \"", clip.name,
                  "\" is too long to play (silent)");
    return 0;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR || buffer == 0) {
    Log::WarnOnce("openal:buffers", "audio: no room for more sounds; some stay silent");
    return 0;
  }
  alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
  if (ALenum e = alGetError(); e != AL_NO_ERROR) {
    if (firstError_ == AL_NO_ERROR) firstError_ = e;
    alDeleteBuffers(1, &buffer);
    Log::WarnOnce("openal:upload:" + clip.name, "audio: cannot load clip \"", clip.name,
                  "\" (silent)");
    return 0;
  }
  // A clip seen before at this address that no longer names its buffer is a different clip
  // now; the old buffer may still be playing and is kept until shutdown.
  allBuffers_.push_back(buffer);
  buffers_[&clip] = buffer;
  clip.backendBuffer = buffer;
  return buffer;
}

OpenAlBackend::Voice* OpenAlBackend::VoiceFor(AudioSource& source) {
  if (auto it = main_.find(&source); it != main_.end()) return &it->second;
  ALuint al = 0;
  alGenSources(1, &al);
  if (alGetError() != AL_NO_ERROR || al == 0) {
    Log::WarnOnce("openal:sources", "audio: out of sound sources; some sounds stay silent");
    return nullptr;
  }
  SetUpSource(al);
  source.backendVoice = al;
  Voice& v = main_[&source];
  v.source = al;
  return &v;
}

void OpenAlBackend::Play(AudioSource& source) {
  MakeCurrent();
  AudioClip* clip = source.PlayingClip();
  ALuint buffer = source.IsPlaying() && clip ? BufferFor(*clip) : 0;
  if (buffer == 0) {
    // Nothing to play: what played before stops, as it does by the game's playhead.
    if (auto it = main_.find(&source); it != main_.end()) {
      Voice& v = it->second;
      alSourceStop(v.source);
      alSourcei(v.source, AL_BUFFER, 0);
      v.startBuffer = 0;
      v.length = 0;
    }
    Check("play");
    return;
  }
  if (Voice* v = VoiceFor(source)) {
    v->length = clip->Length();
    v->sampleRate = clip->sampleRate;
    if (source.Culled()) {
      // Out of earshot: what played before ends, and the device stays silent; the new sound
      // is picked up at its playhead once the source is heard again.
      alSourceStop(v->source);
      v->startBuffer = 0;
      v->culled = true;
    } else {
      v->startBuffer = buffer;
      v->startOffset = OffsetIn(source.Time(), clip->Length(), clip->sampleRate);
    }
  }
  Check("play");
}

void OpenAlBackend::Update(AudioSource& source) {
  if (source.Culled()) {
    Silence(source);
    return;
  }
  const float gain = GainOf(source);
  const float pitch = PitchOf(source);
  bool touched = false;
  if (auto it = main_.find(&source); it != main_.end()) {
    MakeCurrent();
    touched = true;
    Voice& v = it->second;
    Send(v.source, gain, pitch, v.gain, v.pitch);
    int looping = source.loop ? 1 : 0;
    if (looping != v.looping) {
      alSourcei(v.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
      v.looping = looping;
    }
    if (v.startBuffer != 0) {
      alSourceStop(v.source);  // a buffer can only change on a stopped source
      alSourcei(v.source, AL_BUFFER, static_cast<ALint>(v.startBuffer));
      if (v.startOffset > 0) alSourcef(v.source, AL_SEC_OFFSET, v.startOffset);
      alSourcePlay(v.source);
      v.startBuffer = 0;
      v.culled = false;
    } else if (v.culled) {
      v.culled = false;
      Resume(source, v);
    } else if (source.IsPlaying() && source.loop && v.length > 0 && State(v.source) == AL_STOPPED) {
      // The device dropped a loop the game still plays (it lost the device for a moment, or
      // the loop was switched on in the clip's last moments): pick it up at the playhead.
      alSourcef(v.source, AL_SEC_OFFSET, OffsetIn(source.Time(), v.length, v.sampleRate));
      alSourcePlay(v.source);
    }
    // A clip that ends by the game's playhead a moment before the device finishes it is left
    // to finish: cutting it would clip its last frame.
  }
  for (OneShot& o : pool_) {
    if (o.owner != &source) continue;
    if (!touched) MakeCurrent();
    touched = true;
    Send(o.source, Clamp01(gain * o.scale), pitch, o.gain, o.pitch);
    if (o.startBuffer != 0) {
      alSourcei(o.source, AL_BUFFER, static_cast<ALint>(o.startBuffer));
      alSourcePlay(o.source);
      o.startBuffer = 0;
    }
  }
  if (touched) Check("update");
}

void OpenAlBackend::Silence(AudioSource& source) {
  MakeCurrent();
  if (auto it = main_.find(&source); it != main_.end() && !it->second.culled) {
    alSourceStop(it->second.source);
    it->second.startBuffer = 0;
    it->second.culled = true;
  }
  // One-shots are short: those out of earshot are dropped, and their voices go to others.
  for (OneShot& o : pool_)
    if (o.owner == &source) Release(o);
  Check("cull");
}

void OpenAlBackend::Resume(AudioSource& source, Voice& v) {
  AudioClip* clip = source.PlayingClip();
  ALuint buffer = source.IsPlaying() && clip ? BufferFor(*clip) : 0;
  if (buffer == 0) return;
  alSourceStop(v.source);  // a buffer can only change on a stopped source
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
  v.length = clip->Length();
  v.sampleRate = clip->sampleRate;
  alSourcef(v.source, AL_SEC_OFFSET, OffsetIn(source.Time(), v.length, v.sampleRate));
  alSourcePlay(v.source);
}

void OpenAlBackend::Stop(AudioSource& source) {
  MakeCurrent();
  if (auto it = main_.find(&source); it != main_.end()) {
    alSourceStop(it->second.source);
    it->second.startBuffer = 0;
  }
  for (OneShot& o : pool_)
    if (o.owner == &source) Release(o);
  Check("stop");
}

void OpenAlBackend::Forget(AudioSource& source) {
  MakeCurrent();
  if (auto it = main_.find(&source); it != main_.end()) {
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    if (source.backendVoice == it->second.source) source.backendVoice = 0;
    main_.erase(it);
  }
  for (OneShot& o : pool_)
    if (o.owner == &source) Release(o);
  Check("forget");
}

void OpenAlBackend::SetListenerVolume(float volume) {
  MakeCurrent();
  alListenerf(AL_GAIN, Clamp01(volume));
  Check("volume");
}

void OpenAlBackend::PlayOneShot(AudioSource& source, AudioClip& clip, float volumeScale) {
  if (source.Culled()) return;  // out of earshot: no voice is taken
  MakeCurrent();
  ALuint buffer = BufferFor(clip);
  OneShot* o = buffer != 0 ? TakeOneShotVoice() : nullptr;
  if (o) {
    alSourceStop(o->source);  // the voice may have been taken from the oldest one-shot
    o->owner = &source;
    o->startBuffer = buffer;
    o->scale = volumeScale > 0 ? volumeScale : 0.0f;
    o->order = ++oneShotOrder_;
  }
  Check("one-shot");
}

OpenAlBackend::OneShot* OpenAlBackend::TakeOneShotVoice() {
  OneShot* oldest = nullptr;
  for (OneShot& o : pool_) {
    if (!o.owner) return &o;
    if (o.startBuffer == 0 && State(o.source) != AL_PLAYING) return &o;  // finished
    if (!oldest || o.order < oldest->order) oldest = &o;
  }
  return oldest;
}

void OpenAlBackend::Release(OneShot& voice) {
  alSourceStop(voice.source);
  voice.owner = nullptr;
  voice.startBuffer = 0;
}

ALuint OpenAlBackend::SourceOf(const AudioSource& source) const {
  auto it = main_.find(&source);
  return it == main_.end() ? 0 : it->second.source;
}

std::vector<ALuint> OpenAlBackend::OneShotVoices() const {
  std::vector<ALuint> out;
  for (const OneShot& o : pool_) out.push_back(o.source);
  return out;
}

ALuint OpenAlBackend::LatestOneShotOf(const AudioSource& source) const {
  const OneShot* latest = nullptr;
  for (const OneShot& o : pool_)
    if (o.owner == &source && (!latest || o.order > latest->order)) latest = &o;
  return latest ? latest->source : 0;
}

}  // namespace hb
