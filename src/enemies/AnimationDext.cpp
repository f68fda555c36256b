#include "enemies/AnimationDext.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void AnimationDext::Describe(ComponentInfo<AnimationDext>& info) {
  info.field("Monster", &AnimationDext::Monster)
      .field("TempoDistruzione", &AnimationDext::TempoDistruzione)
      .field("Sound", &AnimationDext::Sound)
      .field("SoundStep", &AnimationDext::SoundStep)
      .field("radius", &AnimationDext::radius)
      .field("randomRicompensa", &AnimationDext::randomRicompensa)
      .field("PlayerScript", &AnimationDext::PlayerScript)
      .field("DoorOpen", &AnimationDext::DoorOpen)
      .op("Dext", &AnimationDext::Dext)
      .op("Fade", &AnimationDext::Fade)
      .op("DoorOpenOff", &AnimationDext::DoorOpenOff)
      .op("AudoS", &AnimationDext::AudoS)
      .op("BigAudoS", &AnimationDext::BigAudoS)
      .op("AudoHit", &AnimationDext::AudoHit)
      .op("AudoDex", &AnimationDext::AudoDex)
      .op("AudioColpire", &AnimationDext::AudioColpire);
}

void AnimationDext::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
}

void AnimationDext::Dext() {
  GameObject* target = Monster.Get();
  Destroy(target ? target : &gameObject(), TempoDistruzione);
}

void AnimationDext::Fade() {
  if (PlayerMove* p = PlayerScript.Get()) p->AnimationTeleportRitorno();
}

void AnimationDext::DoorOpenOff() {
  if (GameObject* d = DoorOpen.Get()) d->transform().SetPosition({100000, 100000, 10000});
}

void AnimationDext::Play(size_t clip, float volume) {
  AudioSource* s = SoundStep.Get();
  if (!s || clip >= Sound.size() || !Sound[clip]) return;
  s->clip = Sound[clip];
  s->Play();
  s->volume = volume;
}

}  // namespace hb
