// The game's playhead rule on the silent backend: what "is it playing?" answers in headless runs.
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

/// Counts what the audio system asks of a backend, per source.
class RecordingBackend : public AudioBackend {
 public:
  void Play(AudioSource& s) override { plays[&s].push_back(s.Time()); }
  void Stop(AudioSource&) override {}
  void Update(AudioSource& s) override { ++updates[&s]; }
  void Forget(AudioSource& s) override { ++forgets[&s]; }
  void SetListenerVolume(float) override {}
  std::map<const AudioSource*, std::vector<float>> plays;  // the playhead at each Play
  std::map<const AudioSource*, int> forgets;
  std::map<const AudioSource*, int> updates;
};

class AudioSourceTest : public test::SceneFixture {
 protected:
  AudioClip* Clip(float seconds) {
    auto& c = clips_.emplace_back(std::make_unique<AudioClip>());
    c->sampleRate = 8000;
    c->samples.assign(static_cast<size_t>(seconds * c->sampleRate), 0);
    return c.get();
  }
  AudioSource* Source(AudioClip* clip, Vec2 at = {}) {
    GameObject* o = scene->CreateObject("Speaker");
    o->transform().SetPosition({at, 0});
    AudioSource* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    return s;
  }
  /// Game frames of 1/60 s, the way the runner ticks audio.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.audio().Tick(1.0f / 60);
  }
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

TEST_F(AudioSourceTest, HeadlessEngineOpensNoDevice) {
  EXPECT_FALSE(engine.audio().Backend().IsReal());
}

TEST_F(AudioSourceTest, PlayheadFollowsPitchAndStopsAtTheClipsEnd) {
  struct Case {
    float pitch;
    int stillPlayingAt;  // frames
    int stoppedBy;
  };
  // A 1 s clip: twice as fast ends after half a second, half as fast after two.
  for (Case c : {Case{2.0f, 28, 32}, Case{1.0f, 58, 62}, Case{0.5f, 118, 122}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* s = Source(Clip(1));
    s->pitch = c.pitch;
    s->Play();
    Frames(c.stillPlayingAt);
    EXPECT_TRUE(s->IsPlaying());
    Frames(c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, PitchChangeMidwayAppliesFromThatFrame) {
  AudioSource* s = Source(Clip(1));
  s->Play();
  Frames(30);  // half the clip at pitch 1
  s->pitch = 2;
  Frames(14);  // 14 frames at pitch 2: 0.467 s of clip, not yet the end
  EXPECT_TRUE(s->IsPlaying());
  Frames(2);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAcrossTheEndAndWraps) {
  AudioSource* s = Source(Clip(1));
  s->loop = true;
  s->Play();
  Frames(90);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.5f, 1e-3f);
  // A hitch of a whole day and an absurd pitch still leave the playhead inside the clip.
  engine.audio().Tick(86400.25f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_GE(s->Time(), 0.0f);
  EXPECT_LT(s->Time(), 1.0f);
  s->pitch = std::numeric_limits<float>::infinity();
  Frames(1);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_LT(s->Time(), 1.0f);
  // Switching the loop off lets the current pass run out.
  s->pitch = 1;
  s->loop = false;
  Frames(61);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsPlaybackAndOneShots) {
  AudioSource* s = Source(Clip(1));
  s->Play();
  s->PlayOneShot(Clip(1));
  Frames(10);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0f);
  EXPECT_EQ(s->OneShotsPlaying(), 0u);
}

TEST_F(AudioSourceTest, OneShotLeavesTheMainPlaybackAlone) {
  AudioClip* music = Clip(2);
  AudioSource* s = Source(music);
  s->Play();
  Frames(30);
  s->PlayOneShot(Clip(0.25f), 0.5f);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->PlayingClip(), music);
  EXPECT_NEAR(s->Time(), 0.5f, 1e-3f);
  EXPECT_EQ(s->OneShotsPlaying(), 1u);
  Frames(16);  // the one-shot's quarter second is over
  EXPECT_EQ(s->OneShotsPlaying(), 0u);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 0.5f + 16 / 60.0f, 1e-3f);

  // On a silent source a one-shot does not count as the source playing.
  AudioSource* idle = Source(music);
  idle->PlayOneShot(Clip(0.25f));
  EXPECT_FALSE(idle->IsPlaying());
  EXPECT_EQ(idle->OneShotsPlaying(), 1u);
  // Nothing to play is no one-shot at all.
  idle->PlayOneShot(nullptr);
  idle->PlayOneShot(Clip(0));
  EXPECT_EQ(idle->OneShotsPlaying(), 1u);
}

TEST_F(AudioSourceTest, ClipAssignedWhilePlayingWaitsForTheNextPlay) {
  AudioClip* first = Clip(1);
  AudioClip* second = Clip(0.5f);
  AudioSource* s = Source(first);
  s->Play();
  Frames(6);
  s->clip = second;
  EXPECT_EQ(s->PlayingClip(), first);
  Frames(36);  // past the new clip's length, inside the old one's
  EXPECT_TRUE(s->IsPlaying()) << "the old clip's length still decides";
  s->Play();
  EXPECT_EQ(s->PlayingClip(), second);
  EXPECT_EQ(s->Time(), 0.0f);
  s->clip = nullptr;
  s->Play();
  EXPECT_FALSE(s->IsPlaying()) << "Play with no clip stops";
}

TEST_F(AudioSourceTest, HidingStopsAndShowingRestartsAPlayOnAwakeSource) {
  AudioSource* s = Source(Clip(1));
  s->playOnAwake = true;
  s->Play();
  Frames(20);
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  Frames(5);
  s->gameObject().SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->Time(), 0.0f);
  s->SetEnabled(false);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DroppedSceneLetsGoOfItsSources) {
  auto* rec = new RecordingBackend;
  engine.audio().SetBackend(std::unique_ptr<AudioBackend>(rec));
  size_t before = engine.audio().SourceCount();
  std::vector<const AudioSource*> gone;
  {
    // A scene switch drops the old scene without OnDestroy; its sources must still go.
    Scene old(engine, "Old");
    for (int i = 0; i < 3; ++i) {
      AudioSource* s = old.CreateObject("Speaker")->AddComponent<AudioSource>();
      s->clip = Clip(1);
      s->Play();
      gone.push_back(s);
    }
    EXPECT_EQ(engine.audio().SourceCount(), before + 3);
  }
  EXPECT_EQ(engine.audio().SourceCount(), before);
  for (const AudioSource* s : gone) EXPECT_EQ(rec->forgets[s], 1);
  Frames(2);  // would touch freed sources if any were left behind

  // Destroyed the usual way, a source is forgotten once as well.
  rec->forgets.clear();  // the new source may sit where a dropped one was
  AudioSource* s = Source(Clip(1));
  s->Play();
  scene->Destroy(&s->gameObject());
  scene->EndFrame();
  EXPECT_EQ(rec->forgets[s], 1);
  EXPECT_EQ(engine.audio().SourceCount(), before);
}

TEST_F(AudioSourceTest, NewBackendTakesOverWhatPlays) {
  AudioSource* music = Source(Clip(4));
  music->loop = true;
  music->Play();
  AudioSource* quiet = Source(Clip(1));
  quiet->Play();
  quiet->Stop();
  Frames(60);
  auto* first = new RecordingBackend;
  engine.audio().SetBackend(std::unique_ptr<AudioBackend>(first));
  auto* second = new RecordingBackend;
  engine.audio().SetBackend(std::unique_ptr<AudioBackend>(second));  // destroys `first`
  ASSERT_EQ(second->plays[music].size(), 1u);
  EXPECT_NEAR(second->plays[music][0], 1.0f, 1e-3f) << "carries on from the playhead";
  EXPECT_TRUE(second->plays[quiet].empty());
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeIsClamped) {
  AudioSystem& audio = engine.audio();
  audio.SetVolume(0.4f);
  EXPECT_FLOAT_EQ(audio.Volume(), 0.4f);
  audio.SetVolume(3);
  EXPECT_EQ(audio.Volume(), 1.0f);
  audio.SetVolume(-1);
  EXPECT_EQ(audio.Volume(), 0.0f);
  audio.SetVolume(std::nanf(""));
  EXPECT_EQ(audio.Volume(), 0.0f) << "NaN leaves the volume as it was";
}

TEST_F(AudioSourceTest, SpatialSourcesFadeWithDistanceAndAreCulledOutOfEarshot) {
  struct Case {
    float distance;
    float level;
    bool culled;
  };
  // Full level up to 3 units, a square curve down to silence at 13 (a quarter halfway out).
  const Case cases[] = {{0, 1, false},           {3, 1, false},           {8, 0.25f, false},
                        {10.5f, 0.0625f, false}, {12.9f, 0.0001f, false}, {13.01f, 0, true},
                        {500, 0, true}};
  const Vec2 listener{40, -7};
  engine.audio().SetListener(listener);
  for (Case c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.distance);
    // Along a diagonal, so both axes count.
    AudioSource* s = Source(Clip(1), listener + Vec2{0.6f, -0.8f} * c.distance);
    s->loop = true;
    s->Play();
    Frames(1);
    EXPECT_NEAR(s->MixLevel(), c.level, 1e-4f);
    EXPECT_EQ(s->Culled(), c.culled);
    EXPECT_NEAR(AudioSystem::Attenuation(c.distance, 3, 13), c.level, 1e-4f);
  }
  // Not spatial, on the music bus, or with no listener: heard at the bus level wherever it is.
  AudioSource* ui = Source(Clip(1), listener + Vec2{500, 0});
  ui->spatial = false;
  AudioSource* music = Source(Clip(1), listener + Vec2{500, 0});
  music->bus = AudioBus::Music;
  Frames(1);
  EXPECT_EQ(ui->MixLevel(), 1.0f);
  EXPECT_FALSE(ui->Culled());
  EXPECT_EQ(music->MixLevel(), AudioSystem::kMusicLevel);
  EXPECT_FALSE(music->Culled());
  engine.audio().ClearListener();
  AudioSource* far = Source(Clip(1), {9000, 0});
  Frames(1);
  EXPECT_EQ(far->MixLevel(), 1.0f);
  EXPECT_FALSE(far->Culled());
  // Edges: a range with no fade cuts at its end; a distance that is not a number is silent.
  EXPECT_EQ(AudioSystem::Attenuation(4.9f, 5, 5), 1.0f);
  EXPECT_EQ(AudioSystem::Attenuation(5, 5, 5), 0.0f);
  EXPECT_EQ(AudioSystem::Attenuation(std::nanf(""), 3, 13), 0.0f);
}

TEST_F(AudioSourceTest, CulledSourceKeepsItsPlayheadAndCostsTheBackendNothing) {
  auto* rec = new RecordingBackend;
  engine.audio().SetBackend(std::unique_ptr<AudioBackend>(rec));
  engine.audio().SetListener({0, 0});
  AudioSource* s = Source(Clip(1), {5, 0});
  s->loop = true;
  s->Play();
  Frames(6);
  EXPECT_EQ(rec->updates[s], 6);
  s->transform().SetPosition({50, 0, 0});
  Frames(1);
  EXPECT_TRUE(s->Culled());
  EXPECT_EQ(rec->updates[s], 7) << "told once that it went out of earshot";
  Frames(30);
  EXPECT_EQ(rec->updates[s], 7) << "then left alone";
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 37.0f / 60, 1e-3f) << "the playhead ran on";
  s->transform().SetPosition({-2, 1, 0});
  Frames(1);
  EXPECT_FALSE(s->Culled());
  EXPECT_EQ(rec->updates[s], 8) << "back in earshot";
}

TEST_F(AudioSourceTest, BusLevelsScaleTheirSourcesAndAreClamped) {
  AudioSystem& audio = engine.audio();
  EXPECT_LT(audio.BusLevel(AudioBus::Music), audio.BusLevel(AudioBus::Effects))
      << "the music sits under the effects";
  AudioSource* effect = Source(Clip(1));
  AudioSource* music = Source(Clip(1));
  music->bus = AudioBus::Music;
  audio.SetBusLevel(AudioBus::Music, 0.3f);
  audio.SetBusLevel(AudioBus::Effects, 0.8f);
  Frames(1);
  EXPECT_FLOAT_EQ(music->MixLevel(), 0.3f);
  EXPECT_FLOAT_EQ(effect->MixLevel(), 0.8f);
  audio.SetBusLevel(AudioBus::Music, 4);
  EXPECT_EQ(audio.BusLevel(AudioBus::Music), 1.0f);
  audio.SetBusLevel(AudioBus::Music, -1);
  EXPECT_EQ(audio.BusLevel(AudioBus::Music), 0.0f);
  audio.SetBusLevel(AudioBus::Music, std::nanf(""));
  EXPECT_EQ(audio.BusLevel(AudioBus::Music), 0.0f) << "NaN leaves the level as it was";
  audio.SetBusLevel(static_cast<AudioBus>(7), 0.5f);  // no such bus: nothing changes
  EXPECT_EQ(audio.BusLevel(AudioBus::Effects), 0.8f);
}

TEST_F(AudioSourceTest, CopiesOfOneLoopAreHeardAsLoudAsTheLoudest) {
  // Six hazards with the same hum, started together: they would add up in phase.
  engine.audio().SetListener({0, 0});
  AudioClip* hum = Clip(2);
  std::vector<AudioSource*> copies;
  for (float x : {0.0f, 1.0f, 2.0f, 8.0f, 10.5f, 40.0f}) {
    AudioSource* s = Source(hum, {x, 0});
    s->loop = true;
    s->volume = 0.5f;
    s->Play();
    copies.push_back(s);
  }
  AudioSource* other = Source(Clip(2), {1, 0});  // another loop is not a copy
  other->loop = true;
  other->Play();
  AudioSource* once = Source(hum, {1, 0});  // nor is the same clip played once
  once->Play();
  Frames(1);
  float sum = 0;
  for (AudioSource* s : copies) sum += s->volume * s->MixLevel();
  EXPECT_NEAR(sum, 0.5f, 1e-5f) << "together as loud as the nearest one alone";
  EXPECT_NEAR(copies[3]->MixLevel() / copies[0]->MixLevel(), 0.25f, 1e-5f)
      << "each keeps its share by distance";
  EXPECT_TRUE(copies[5]->Culled());
  EXPECT_EQ(other->MixLevel(), 1.0f);
  EXPECT_EQ(once->MixLevel(), 1.0f);
  for (size_t i = 1; i < copies.size(); ++i) copies[i]->Stop();
  Frames(1);
  EXPECT_EQ(copies[0]->MixLevel(), 1.0f) << "alone again: its own level";
}

}  // namespace
}  // namespace hb
