/*
 * Plays the shield's sounds through two source handles, one whose hum is started and stopped, and
 * one that the one-shots share by swapping its clip before each play.
 */
#include "player/ScudoAniimationEvent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void ScudoAniimationEvent::Describe(ComponentInfo<ScudoAniimationEvent>& info) {
  info.field("Sound", &ScudoAniimationEvent::Sound)
      .field("AttivoSound", &ScudoAniimationEvent::AttivoSound)
      .field("Clip", &ScudoAniimationEvent::Clip)
      .op("AttivaClip", &ScudoAniimationEvent::AttivaClip)
      .op("DestroyClip", &ScudoAniimationEvent::DestroyClip)
      .op("HitClip", &ScudoAniimationEvent::HitClip)
      .op("IdleSound", &ScudoAniimationEvent::IdleSound)
      .op("IdleStop", &ScudoAniimationEvent::IdleStop);
}

void ScudoAniimationEvent::PlayClip(size_t i) {
  AudioSource* s = AttivoSound.Get();
  // A missing source, a list too short for the index or an empty slot leaves that sound out
  // instead of failing.
  if (!s || i >= Clip.size() || !Clip[i]) return;
  s->clip = Clip[i];
  s->Play();
}

void ScudoAniimationEvent::IdleSound() {
  if (AudioSource* s = Sound.Get()) s->Play();
}

void ScudoAniimationEvent::IdleStop() {
  if (AudioSource* s = Sound.Get()) s->Stop();
}

}  // namespace hb
