// The OpenAL backend against real AL state, on OpenAL Soft's "null" output (ALSOFT_DRIVERS=null):
// nothing is heard, but sources, buffers and their properties behave as on a sound card.
#include "engine/audio/OpenAlBackend.hpp"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

// Gives each test an engine whose audio runs on a real OpenAL backend. The engine owns the backend
// and al only points at it, so a test that swaps backends must set al to the new one before
// TearDown uses it. Starting a sound or changing a source reaches OpenAL in the tick that Frames
// runs, while Stop acts at once.
class OpenAlBackendTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    // The 0 keeps a value that is already set. This has to come before Open, as OpenAL Soft reads
    // the variable when it picks its driver.
    setenv("ALSOFT_DRIVERS", "null", 0);  // run by hand, the tests stay silent too
    std::string error;
    auto backend = OpenAlBackend::Open(error);
    if (!backend) {
      // Skipping leaves SetUp here and the test body does not run, but TearDown still does, with
      // al null; hence its check.
      GTEST_SKIP() << "OpenAL cannot open even its null output (ALSOFT_DRIVERS=null): " << error;
    }
    al = backend.get();
    engine.audio().SetBackend(std::move(backend));
  }
  void TearDown() override {
    if (al) {
      // OpenAL keeps an error until it is read, so one look at the end covers calls made earlier
      // in the test.
      EXPECT_EQ(al->TakeError(), AL_NO_ERROR) << "an AL call was refused";
    }
  }

  /// A 440 Hz tone; long enough that nothing ends while a test runs.
  AudioClip* Tone(float seconds = 10) {
    auto& c = clips_.emplace_back(std::make_unique<AudioClip>());
    c->sampleRate = 8000;
    c->samples.resize(static_cast<size_t>(seconds * c->sampleRate));
    for (size_t i = 0; i < c->samples.size(); ++i)
      c->samples[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / c->sampleRate));
    return c.get();
  }
  AudioSource* Source(AudioClip* clip, Scene* in = nullptr) {
    AudioSource* s = (in ? in : scene.get())->CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = clip;
    return s;
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.audio().Tick(1.0f / 60);
  }
  // Starts at -1 because OpenAL leaves the variable alone when it refuses a query, and a 0 could
  // pass for AL_FALSE or for no buffer. A name that is not a live source also raises an AL error,
  // which would make TearDown fail.
  static ALint Int(ALuint source, ALenum what) {
    ALint v = -1;
    alGetSourcei(source, what, &v);
    return v;
  }
  static float Float(ALuint source, ALenum what) {
    float v = -1;
    alGetSourcef(source, what, &v);
    return v;
  }
  static ALint State(ALuint source) { return Int(source, AL_SOURCE_STATE); }
  static ALint BufferOf(const AudioClip* clip) { return static_cast<ALint>(clip->backendBuffer); }

  OpenAlBackend* al = nullptr;
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

TEST_F(OpenAlBackendTest, PlaysTheClipAndKeepsItUntilTheNextPlay) {
  AudioClip* first = Tone();
  AudioClip* second = Tone();
  AudioSource* s = Source(first);
  s->Play();
  ALuint src = al->SourceOf(*s);
  ASSERT_NE(src, 0u);
  EXPECT_EQ(s->backendVoice, src);
  EXPECT_NE(State(src), AL_PLAYING) << "starts wait for the frame's audio tick";
  s->volume = 0.2f;  // turned down in the same frame: starts turned down
  Frames();
  EXPECT_EQ(State(src), AL_PLAYING);
  EXPECT_FLOAT_EQ(Float(src, AL_GAIN), 0.2f);
  EXPECT_EQ(Int(src, AL_BUFFER), BufferOf(first));

  s->clip = second;
  Frames();
  EXPECT_EQ(Int(src, AL_BUFFER), BufferOf(first)) << "the old clip plays on";
  EXPECT_EQ(State(src), AL_PLAYING);
  s->Play();
  Frames();
  EXPECT_EQ(Int(src, AL_BUFFER), BufferOf(second));
  EXPECT_EQ(State(src), AL_PLAYING);

  // Both clips have been played, so both are uploaded; going back to the first must find its
  // buffer again.
  size_t buffers = al->BufferCount();
  s->clip = first;
  s->Play();
  Frames();
  EXPECT_EQ(al->BufferCount(), buffers) << "a clip is uploaded once";
  EXPECT_EQ(al->SourceOf(*s), src) << "a component keeps its AL source";

  s->Stop();
  EXPECT_EQ(State(src), AL_STOPPED);
  s->Play();
  Frames();
  s->clip = nullptr;
  s->Play();
  Frames();
  EXPECT_EQ(State(src), AL_STOPPED) << "Play with no clip stops";
}

TEST_F(OpenAlBackendTest, VolumePitchLoopAndMuteReachThePlayingSound) {
  struct Case {
    float volume, pitch;
    bool loop, mute;
    float gain, alPitch;
  };
  AudioSource* s = Source(Tone());
  s->Play();
  Frames();
  ALuint src = al->SourceOf(*s);
  // The rows run one after another on the same playing source, so each must undo the one before.
  // Values out of range are brought into it: volume 3 gives gain 1, a NaN volume gives 0 and pitch
  // -1 gives 0.
  for (Case c : {Case{0.25f, 1.5f, true, false, 0.25f, 1.5f},
                 Case{3.0f, 0.5f, false, false, 1.0f, 0.5f},  // volume is 0..1
                 Case{0.8f, 1.0f, true, true, 0.0f, 1.0f},    // muted still plays
                 Case{std::nanf(""), -1.0f, false, false, 0.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pitch " << c.pitch);
    s->volume = c.volume;
    s->pitch = c.pitch;
    s->loop = c.loop;
    s->mute = c.mute;
    Frames();
    EXPECT_FLOAT_EQ(Float(src, AL_GAIN), c.gain);
    EXPECT_FLOAT_EQ(Float(src, AL_PITCH), c.alPitch);
    EXPECT_EQ(Int(src, AL_LOOPING), c.loop ? AL_TRUE : AL_FALSE);
    EXPECT_EQ(State(src), AL_PLAYING);
    EXPECT_TRUE(s->IsPlaying());
  }
}

TEST_F(OpenAlBackendTest, MasterVolumeIsTheListenerGain) {
  auto listener = [] {
    float g = -1;
    alGetListenerf(AL_GAIN, &g);
    return g;
  };
  // Read back with no tick in between: the master volume goes straight to the listener.
  engine.audio().SetVolume(0.3f);
  EXPECT_FLOAT_EQ(listener(), 0.3f);
  engine.audio().SetVolume(4);
  EXPECT_FLOAT_EQ(listener(), 1.0f);
}

TEST_F(OpenAlBackendTest, OneShotsUsePoolVoicesThatAreRecycled) {
  AudioClip* music = Tone();
  AudioClip* shot = Tone();
  AudioSource* s = Source(music);
  s->volume = 0.5f;
  s->pitch = 1.25f;
  s->Play();
  Frames();
  ALuint main = al->SourceOf(*s);

  s->PlayOneShot(shot, 0.5f);
  Frames();
  ALuint first = al->LatestOneShotOf(*s);
  ASSERT_NE(first, 0u);
  EXPECT_NE(first, main);
  EXPECT_EQ(State(first), AL_PLAYING);
  EXPECT_EQ(Int(first, AL_BUFFER), BufferOf(shot));
  EXPECT_FLOAT_EQ(Float(first, AL_GAIN), 0.25f) << "the source's volume times the scale";
  EXPECT_FLOAT_EQ(Float(first, AL_PITCH), 1.25f);
  EXPECT_EQ(Int(main, AL_BUFFER), BufferOf(music)) << "the main playback is untouched";
  EXPECT_EQ(State(main), AL_PLAYING);
  s->volume = 1;
  Frames();
  EXPECT_FLOAT_EQ(Float(first, AL_GAIN), 0.5f) << "volume changes reach one-shots too";

  // The pool fills with distinct voices; once all sound, the oldest is taken.
  std::vector<ALuint> pool = al->OneShotVoices();
  ASSERT_EQ(pool.size(), static_cast<size_t>(OpenAlBackend::kOneShotVoices));
  // Starts with the voice taken above, and the loop from 1 adds the rest. A set drops repeats, so
  // it reaches the pool's size only if no voice was handed out twice.
  std::set<ALuint> used{first};
  for (int i = 1; i < OpenAlBackend::kOneShotVoices; ++i) {
    s->PlayOneShot(shot);
    used.insert(al->LatestOneShotOf(*s));
  }
  Frames();
  EXPECT_EQ(used.size(), pool.size());
  for (ALuint v : pool) EXPECT_EQ(State(v), AL_PLAYING);
  s->PlayOneShot(shot);
  // The voice in first was taken longest ago, so it is the one given up, already at the call and
  // not at the next tick.
  EXPECT_EQ(al->LatestOneShotOf(*s), first);
  Frames();
  EXPECT_EQ(State(first), AL_PLAYING);
  EXPECT_EQ(Int(first, AL_BUFFER), BufferOf(shot));

  // Stop ends the one-shots with the main playback and frees their voices.
  s->Stop();
  for (ALuint v : pool) EXPECT_EQ(State(v), AL_STOPPED);
  EXPECT_EQ(State(main), AL_STOPPED);
  EXPECT_EQ(al->LatestOneShotOf(*s), 0u);
  AudioSource* other = Source(music);
  other->PlayOneShot(shot);
  Frames();
  EXPECT_EQ(State(al->LatestOneShotOf(*other)), AL_PLAYING);
  EXPECT_EQ(al->SourceOf(*other), 0u) << "one-shots alone take no AL source of their own";
}

TEST_F(OpenAlBackendTest, LoopDroppedByTheDeviceResumesAtThePlayhead) {
  AudioSource* s = Source(Tone());
  s->loop = true;
  s->Play();
  // Puts the playhead at 0.5 s, well inside the 10 s tone, so a restart from 0 would stand out and
  // no wrap disturbs the comparison.
  Frames(30);
  ALuint src = al->SourceOf(*s);
  // Stopped without telling the backend: the component still counts as playing, and the next tick
  // has to notice the difference.
  alSourceStop(src);  // as when the device goes away for a moment
  Frames();
  EXPECT_EQ(State(src), AL_PLAYING);
  EXPECT_GE(Float(src, AL_SEC_OFFSET), s->Time() - 0.01f) << "not from the start";
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(OpenAlBackendTest, SourcesGoWithTheirComponentsAcrossSceneLoads) {
  AudioClip* music = Tone();
  AudioClip* shot = Tone(1);
  // OpenAL Soft allows 255 sources: a leak of three a load would run out long before the end.
  for (int load = 0; load < 300; ++load) {
    // The new level's sources are made and started while the old level is still active, so two
    // levels' worth exist until the switch.
    auto next = std::make_unique<Scene>(engine, "Level");
    for (int i = 0; i < 3; ++i) {
      AudioSource* s = Source(music, next.get());
      s->loop = true;
      s->Play();
      s->PlayOneShot(shot);
    }
    engine.scenes().SetActive(std::move(next));
    Frames();
  }
  // Only the last level's three sources remain, while the two clips, which outlive the levels,
  // keep one buffer each over 900 starts.
  EXPECT_EQ(al->SourceCount(), 3u);
  EXPECT_EQ(engine.audio().SourceCount(), 3u);
  EXPECT_EQ(al->BufferCount(), 2u);

  AudioSource* s = Source(music);
  s->Play();
  Frames();
  ALuint src = al->SourceOf(*s);
  scene->Destroy(&s->gameObject());
  scene->EndFrame();
  EXPECT_FALSE(alIsSource(src));
  EXPECT_EQ(al->SourceCount(), 3u);
}

TEST_F(OpenAlBackendTest, ReplacingTheDeviceCarriesOnAndReuploadsClips) {
  AudioClip* music = Tone();
  AudioSource* s = Source(music);
  s->loop = true;
  s->Play();
  Frames(30);
  std::string error;
  auto replacement = OpenAlBackend::Open(error);
  ASSERT_TRUE(replacement) << error;
  OpenAlBackend* next = replacement.get();
  // Checked now, since the swap destroys the first backend and TearDown looks only at the one in
  // al.
  ASSERT_EQ(al->TakeError(), AL_NO_ERROR);
  engine.audio().SetBackend(std::move(replacement));  // closes the first device
  al = next;
  Frames();
  ALuint src = al->SourceOf(*s);
  ASSERT_NE(src, 0u);
  EXPECT_EQ(State(src), AL_PLAYING);
  EXPECT_GE(Float(src, AL_SEC_OFFSET), s->Time() - 0.05f);
  EXPECT_EQ(al->BufferCount(), 1u) << "the clip's old buffer died with the old device";
  // Buffer names belong to a device, so the clip must have been given a new one; the name from the
  // first device would mean nothing here.
  EXPECT_TRUE(alIsBuffer(music->backendBuffer));
  EXPECT_EQ(Int(src, AL_BUFFER), BufferOf(music));
}

TEST_F(OpenAlBackendTest, OutputLimiterIsOn) {
  EXPECT_TRUE(al->OutputLimiter()) << "a busy moment could clip the mix";
}

TEST_F(OpenAlBackendTest, DistanceAndBusesReachTheGain) {
  engine.audio().SetListener({0, 0});
  engine.audio().SetVolume(0.5f);
  AudioSource* near = Source(Tone());
  near->volume = 0.8f;
  near->gameObject().transform().SetPosition({8, 0, 0});  // halfway out: a quarter
  near->Play();
  near->PlayOneShot(Tone(), 0.5f);
  AudioSource* music = Source(Tone());
  music->bus = AudioBus::Music;
  music->volume = 0.7f;
  music->gameObject().transform().SetPosition({300, 0, 0});  // music is never spatial
  music->Play();
  Frames();
  // 8 units lie halfway through the fade from 3 to 13, and 0.5 squared is 0.25: the main sound
  // gets 0.8 * 0.25 = 0.2 and its one-shot half of that, 0.1. The master volume of 0.5 must not be
  // multiplied in here, because the listener's gain already applies it.
  EXPECT_FLOAT_EQ(Float(al->SourceOf(*near), AL_GAIN), 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(Float(al->LatestOneShotOf(*near), AL_GAIN), 0.8f * 0.25f * 0.5f);
  EXPECT_FLOAT_EQ(Float(al->SourceOf(*music), AL_GAIN), 0.7f * AudioSystem::kMusicLevel);
  EXPECT_EQ(State(al->SourceOf(*music)), AL_PLAYING);
  float listener = -1;
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_FLOAT_EQ(listener, 0.5f) << "the master volume stays on top";
  engine.audio().SetBusLevel(AudioBus::Music, 0.2f);
  Frames();
  EXPECT_FLOAT_EQ(Float(al->SourceOf(*music), AL_GAIN), 0.7f * 0.2f);
}

TEST_F(OpenAlBackendTest, CulledSourcesAreSilentOnTheDeviceAndResumeAtThePlayhead) {
  engine.audio().SetListener({0, 0});
  AudioSource* s = Source(Tone());
  s->loop = true;
  s->Play();
  s->PlayOneShot(Tone(1));
  Frames(10);
  ALuint src = al->SourceOf(*s);
  ALuint shot = al->LatestOneShotOf(*s);
  ASSERT_EQ(State(src), AL_PLAYING);
  s->gameObject().transform().SetPosition({20, 0, 0});
  Frames();
  EXPECT_EQ(State(src), AL_STOPPED) << "out of earshot: not mixed";
  EXPECT_EQ(State(shot), AL_STOPPED);
  EXPECT_EQ(al->LatestOneShotOf(*s), 0u) << "its one-shot voice went back to the pool";
  s->PlayOneShot(Tone(1));
  EXPECT_EQ(al->LatestOneShotOf(*s), 0u) << "a one-shot out of earshot takes no voice";
  // The playhead runs on while OpenAL plays nothing: 10 + 1 + 50 + 1 ticks make about 1.03 s by
  // the checks below, so a source resumed from where it was stopped, near 0.17 s, would fail.
  Frames(50);
  EXPECT_EQ(State(src), AL_STOPPED);
  EXPECT_TRUE(s->IsPlaying());
  s->gameObject().transform().SetPosition({2, 0, 0});
  Frames();
  EXPECT_EQ(State(src), AL_PLAYING);
  EXPECT_NEAR(Float(src, AL_SEC_OFFSET), s->Time(), 0.05f) << "at the playhead, not the start";
  EXPECT_GT(s->Time(), 0.9f);
  EXPECT_FLOAT_EQ(Float(src, AL_GAIN), 1.0f);

  // Started far away (a hazard that plays when its floor loads): nothing reaches the device
  // until the player comes near, and then it is partway through.
  AudioSource* far = Source(Tone());
  far->gameObject().transform().SetPosition({0, 30, 0});
  // A tick before Play, so the source is already known to be out of earshot when it is started.
  Frames();
  far->Play();
  Frames(30);
  EXPECT_NE(State(al->SourceOf(*far)), AL_PLAYING);
  far->gameObject().transform().SetPosition({0, 1, 0});
  // 31 ticks after Play the playhead is at about 0.52 s, and the 0.05 s of slack below rules out a
  // start from 0.
  Frames();
  EXPECT_EQ(State(al->SourceOf(*far)), AL_PLAYING);
  EXPECT_NEAR(Float(al->SourceOf(*far), AL_SEC_OFFSET), far->Time(), 0.05f);
}

// A plain TEST without the fixture, so it has to choose the driver itself, whatever ran before.
TEST(OpenAlBackendOpen, MissingDeviceIsReportedNotFatal) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  std::string error;
  EXPECT_EQ(OpenAlBackend::Open(error, "no such device"), nullptr);
  EXPECT_NE(error.find("no such device"), std::string::npos) << error;
}

}  // namespace
}  // namespace hb
