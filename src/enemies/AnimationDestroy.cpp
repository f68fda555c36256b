/*
 * Removes its object at one of two points in an animation and plays a sound on request. dex acts
 * while Desxt1 is false and Dext2 while it is true, so for a given flag value just one of them has
 * an effect. Start looks for an AudioSource on the component's own object only if none was
 * assigned.
 */
#include "enemies/AnimationDestroy.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void AnimationDestroy::Describe(ComponentInfo<AnimationDestroy>& info) {
  info.field("Desxt1", &AnimationDestroy::Desxt1)
      .field("SoundExplosion", &AnimationDestroy::SoundExplosion)
      .op("dex", &AnimationDestroy::dex)
      .op("Dext2", &AnimationDestroy::Dext2)
      .op("ExplosionSound", &AnimationDestroy::ExplosionSound);
}

void AnimationDestroy::Start() {
  if (!SoundExplosion) SoundExplosion = GetComponent<AudioSource>();
}

void AnimationDestroy::dex() {
  if (!Desxt1) Destroy(&gameObject());
}

void AnimationDestroy::Dext2() {
  if (Desxt1) Destroy(&gameObject());
}

void AnimationDestroy::ExplosionSound() {
  if (AudioSource* s = SoundExplosion.Get()) s->Play();
}

}  // namespace hb
