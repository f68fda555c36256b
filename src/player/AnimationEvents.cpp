/*
 * Offers named operations that play the character's sounds or pass a shot on to PlayerMove. Start
 * fills in the references, and the sounds go through PlayOn on one shared AudioSource, so each new
 * clip takes the place of the previous one there. Without a source the sounds are skipped, and
 * without a PlayerMove the shot is.
 */
#include "player/AnimationEvents.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"
#include "game/SavedSystem.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void AnimationEvents::Describe(ComponentInfo<AnimationEvents>& info) {
  info.field("PlayeScript", &AnimationEvents::PlayeScript)
      .field("StepSound", &AnimationEvents::StepSound)
      .field("OtherS", &AnimationEvents::OtherS)
      .field("DeathClip", &AnimationEvents::DeathClip)
      .field("Sources", &AnimationEvents::Sources)
      .field("SSystem", &AnimationEvents::SSystem)
      .op("InstanziateShoot", &AnimationEvents::InstanziateShoot)
      .op("StepSounds", &AnimationEvents::StepSounds)
      .op("RobotColpito1", &AnimationEvents::RobotColpito1)
      .op("Death1", &AnimationEvents::Death1)
      .op("Death2", &AnimationEvents::Death2)
      .op("SoundTeleport", &AnimationEvents::SoundTeleport);
}

void AnimationEvents::Start() {
  // References set beforehand are kept; SSystem is looked up regardless.
  if (!Sources) Sources = GetComponent<AudioSource>();
  if (!PlayeScript) PlayeScript = GetComponent<PlayerMove>();
  SSystem = FindObjectOfType<SavedSystem>();
}

void AnimationEvents::PlayOn(const std::vector<AudioClip*>& clips, size_t i, float volume) {
  AudioSource* s = Sources.Get();
  // Callers pass fixed indexes without checking their lists, so a short list or an empty slot ends
  // here and leaves the source untouched.
  if (!s || i >= clips.size() || !clips[i]) return;
  s->clip = clips[i];
  s->Play();
  s->volume = volume;
}

void AnimationEvents::InstanziateShoot() {
  if (PlayerMove* p = PlayeScript.Get()) p->InstanziateBullet();
}

void AnimationEvents::StepSounds() {
  // Three clips or fewer mean no footsteps at all. The volume is drawn anew for each step, between
  // 0.2 and 0.4.
  if (StepSound.size() < 4) return;
  PlayOn(StepSound, static_cast<size_t>(Random::Range(0, 4)), Random::Range(0.2f, 0.4f));
}

void AnimationEvents::RobotColpito1() {
  PlayOn(OtherS, 0, 0.4f);
}
void AnimationEvents::Death1() {
  PlayOn(DeathClip, 0, 0.7f);
}
void AnimationEvents::Death2() {
  PlayOn(DeathClip, 1, 0.7f);
}

void AnimationEvents::SoundTeleport() {
  // Without a SavedSystem the sound still plays. It uses the same clip and volume as Death2.
  SavedSystem* s = SSystem.Get();
  if (s && s->InCaricamento) return;  // a saved position is being restored: stay quiet
  PlayOn(DeathClip, 1, 0.7f);
}

}  // namespace hb
