/*
 * Offers a robot's animation named operations for removal, reward, shot, sounds and door. Most of
 * the work goes to the shared helpers AnimationRelay and EnemyDrop, with this class supplying its
 * own handles and settings. Shoot decides for itself, reading the robot's state from
 * Enemy_Ai_WitchPath before it creates a bullet.
 */
#include "enemies/RobotAnimationScript.hpp"

#include "enemies/AnimationRelay.hpp"

#include "enemies/EnemyDrop.hpp"
#include "enemies/Enemy_Ai_WitchPath.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void RobotAnimationScript::Describe(ComponentInfo<RobotAnimationScript>& info) {
  // Shoot plays the clip at index 4, the fifth entry, which is why Clip is declared with
  // atLeast(5).
  info.field("Monster", &RobotAnimationScript::Monster)
      .field("TempoDistruzione", &RobotAnimationScript::TempoDistruzione)
      .field("Source", &RobotAnimationScript::Source)
      .field("Clip", &RobotAnimationScript::Clip)
      .atLeast(5)
      .field("ColpitoS", &RobotAnimationScript::ColpitoS)
      .field("pointShoot", &RobotAnimationScript::pointShoot)
      .field("EnemyScript", &RobotAnimationScript::EnemyScript)
      .field("randomRicompensa", &RobotAnimationScript::randomRicompensa)
      .field("PlayerScript", &RobotAnimationScript::PlayerScript)
      .field("DoorOpen", &RobotAnimationScript::DoorOpen)
      .op("Dext", &RobotAnimationScript::Dext)
      .op("SpwnObject", &RobotAnimationScript::SpwnObject)
      .op("Shoot", &RobotAnimationScript::Shoot)
      .op("SoundRun", &RobotAnimationScript::SoundRun)
      .op("SoundAttiva", &RobotAnimationScript::SoundAttiva)
      .op("SoundPrimaDex", &RobotAnimationScript::SoundPrimaDex)
      .op("Sounddex", &RobotAnimationScript::Sounddex)
      .op("DoorOpenOff", &RobotAnimationScript::DoorOpenOff);
}

void RobotAnimationScript::Start() {
  if (!Source) Source = GetComponent<AudioSource>();
  PlayerScript = FindObjectOfType<PlayerMove>();
}

void RobotAnimationScript::Dext() {
  // The object handed over is the one Monster refers to, which need not be the one this component
  // sits on.
  AnimationRelay::RemoveAfter(*this, Monster.Get(), TempoDistruzione);
}

void RobotAnimationScript::SpwnObject() {
  // False leaves out the blood splash, so just the heart or coin is created, near this component's
  // own position.
  EnemyDrop::Drop(*this, false);
}

void RobotAnimationScript::Shoot() {
  // Nothing leaves the muzzle during the hit pause, nor from a robot that is dead.
  const Enemy_Ai_WitchPath* robot = EnemyScript.Get();
  GameObject* muzzle = pointShoot.Get();
  // The state is read when the operation runs, not when the "shoot" trigger was set, so a hit or
  // death between the two cancels the shot. A missing robot or muzzle cancels it too.
  if (!robot || robot->Colpito || !robot->Vivo || !muzzle) return;
  // The bullet takes the muzzle's rotation, so whatever turns the muzzle also aims the shot.
  Instantiate(TemplateNames::EnemyBulletL, muzzle->transform().Position(),
              muzzle->transform().Rotation());
  // Reached only after a bullet was created, so a cancelled shot makes no sound.
  Play(4, 0.4f);
}

void RobotAnimationScript::DoorOpenOff() {
  AnimationRelay::OutOfPlay(DoorOpen.Get());
}

void RobotAnimationScript::Play(size_t clip, float volume) {
  AnimationRelay::Play(Source.Get(), Clip, clip, volume);
}

}  // namespace hb
