/*
 * Checks how sounds and camera shake change over time by reading what the code leaves on audio
 * sources and the follow camera, with silent clips in place of real audio. The fade tests hand
 * their own flags and a fixed 1/60 s step to the music fade and count calls until a flag clears,
 * so the count divided by 60 is the fade's length in seconds. The other tests set their
 * components' fields, step the scene once so they start, then call their operations directly.
 */
#include "audio/MusicFade.hpp"
#include "audio/SoundManager.hpp"
#include "camera/CameraShake.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/render/FollowCamera.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

class SoundTest : public test::GameFixture {
 protected:
  // Each clip is allocated on its own, so a pointer returned earlier stays valid when the vector
  // grows. The samples are zeros; only the length and the pointer's identity matter to the tests.
  AudioClip* Clip(const char* name, float seconds) {
    auto& c = clips_.emplace_back(std::make_unique<AudioClip>());
    c->name = name;
    c->samples.assign(static_cast<size_t>(seconds * c->sampleRate), 0);
    return c.get();
  }
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

TEST_F(SoundTest, MusicFadeInReachesItsLevelInAboutASecondAndFadeOutStops) {
  AudioSource* track = scene->CreateObject("Music")->AddComponent<AudioSource>();
  track->clip = Clip("music", 30);
  track->volume = 0;
  bool in = true, out = false, attiv = true;
  int frames = 0;
  // The fade clears its flag when it is done. The cap of 600 frames, ten seconds, turns a fade
  // that never ends into a failed check instead of a hang.
  while (in && frames < 600) {
    MusicFade::Step(track, in, out, attiv, 1.0f / 60);
    ++frames;
  }
  EXPECT_TRUE(track->IsPlaying());
  EXPECT_GE(track->volume, 0.7f);
  EXPECT_NEAR(frames / 60.0, 1.0, 0.05);
  EXPECT_TRUE(attiv) << "ready to start the track again at the next fade-in";
  out = true;
  frames = 0;
  while (out && frames < 600) {
    MusicFade::Step(track, in, out, attiv, 1.0f / 60);
    ++frames;
  }
  EXPECT_FALSE(track->IsPlaying());
  EXPECT_LE(track->volume, 0.0f);
  // 0.7 s is 42 frames, with about three frames of tolerance either way.
  EXPECT_NEAR(frames / 60.0, 0.7, 0.05);
}

TEST_F(SoundTest, MusicFadeOnTheMusicBusIsHeardWhereverTheCameraIs) {
  // An arena's track sits on the arena object, far from where the camera may be; the fade
  // works on the track's own volume and the bus sets the level under the effects.
  GameObject* o = scene->CreateObject("Arena");
  o->transform().SetPosition({400, 0, 0});
  AudioSource* track = o->AddComponent<AudioSource>();
  track->clip = Clip("music", 30);
  track->bus = AudioBus::Music;
  track->volume = 0;
  engine.audio().SetListener({0, 0});
  bool in = true, out = false, attiv = true;
  int frames = 0;
  while (in && frames < 600) {
    MusicFade::Step(track, in, out, attiv, 1.0f / 60);
    engine.audio().Tick(1.0f / 60);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 1.0, 0.05);
  EXPECT_GE(track->volume, 0.7f);
  EXPECT_FALSE(track->Culled());
  // With the listener 400 units away, exact equality with the bus level shows that distance takes
  // nothing off the track.
  EXPECT_EQ(track->MixLevel(), engine.audio().BusLevel(AudioBus::Music));
  out = true;
  // The count carries on from the fade-in, so the cap of 1200 leaves at least 600 frames for the
  // fade-out.
  while (out && frames < 1200) {
    MusicFade::Step(track, in, out, attiv, 1.0f / 60);
    engine.audio().Tick(1.0f / 60);
    ++frames;
  }
  EXPECT_FALSE(track->IsPlaying());
}

TEST_F(SoundTest, SharedSourceCutsOffAndShotsHaveTheirOwn) {
  GameObject* o = scene->CreateObject("Sound");
  AudioSource* shared = o->AddComponent<AudioSource>();
  AudioSource* shots = scene->CreateObject("Shots")->AddComponent<AudioSource>();
  SoundManager* sm = o->AddComponent<SoundManager>();
  sm->ShootAudiosources = shots;
  sm->ExtraLifeSound = Clip("coin", 1);
  sm->CuoreSound = Clip("heart", 1);
  sm->RazzoExploded = Clip("rocket", 1);
  sm->ShootSound = Clip("shot-a", 0.2f);
  Step();
  sm->SoundExtraLife();
  EXPECT_EQ(shared->PlayingClip(), sm->ExtraLifeSound);
  EXPECT_EQ(shared->volume, 0.8f);
  sm->ShootSounds();
  EXPECT_EQ(shared->PlayingClip(), sm->ExtraLifeSound) << "a shot does not cut the coin";
  sm->SoundCuore();
  EXPECT_EQ(shared->PlayingClip(), sm->CuoreSound) << "the next effect cuts the last";
  sm->Razzo();
  sm->SoundExtraLife();
  EXPECT_EQ(shared->pitch, 1.5f) << "pitch stays as the rocket left it";
  // The shot clip assigned after starting: the previous shot's clip is what sounds.
  AudioClip* first = sm->ShootSound;
  sm->ShootSound = Clip("shot-b", 0.2f);
  sm->ShootSounds();
  // A shot plays the clip already on the source and then leaves the current ShootSound there for
  // the next one, so a change of clip is heard one shot late.
  EXPECT_EQ(shots->PlayingClip(), first);
  EXPECT_EQ(shots->clip, sm->ShootSound);
  EXPECT_GE(shots->pitch, 1.0f);
  EXPECT_LE(shots->pitch, 1.5f);
}

TEST_F(SoundTest, ShakeHoldsForHalfItsTimeThenFadesToHalfThenStops) {
  GameObject* cam = scene->CreateObject("Camera");
  auto* follow = cam->AddComponent<FollowCamera>();
  auto* shake = cam->AddComponent<CameraShake>();
  Step();
  shake->ShakeCamera(2.0f, 0.15f);
  struct Sample {
    int frames;  // frames stepped so far
    float low, high;
  } samples[] = {{2, 2.0f, 2.0f},    // 0.033 s: full strength
                 {4, 2.0f, 2.0f},    // 0.067 s: still within the first half
                 {7, 1.0f, 1.8f},    // 0.117 s: fading
                 {9, 1.0f, 1.15f},   // 0.15 s: about half
                 {11, 0.0f, 0.0f}};  // after the end: none
  int done = 0;
  for (const Sample& s : samples) {
    // Sample frames are totals, so only the difference is stepped: 2, 2, 3, 2 and 2 frames.
    Step(s.frames - done);
    done = s.frames;
    EXPECT_GE(follow->noiseAmplitude, s.low) << "after " << s.frames << " frames";
    EXPECT_LE(follow->noiseAmplitude, s.high) << "after " << s.frames << " frames";
  }
}

}  // namespace
}  // namespace hb
