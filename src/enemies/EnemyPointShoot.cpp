/*
 * Finds the player by tag once at Start, then hands the player's x and y, the angle offset and the
 * turning rate to SmoothTurn, which does the turning on this object's own transform.
 */
#include "enemies/EnemyPointShoot.hpp"

#include "enemies/SmoothTurn.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "game/names/Tags.hpp"

namespace hb {

void EnemyPointShoot::Describe(ComponentInfo<EnemyPointShoot>& info) {
  info.field("SpeedRotation", &EnemyPointShoot::SpeedRotation)
      .field("RotationModifer", &EnemyPointShoot::RotationModifer)
      .field("Player", &EnemyPointShoot::Player)
      .op("Following", &EnemyPointShoot::Following);
}

void EnemyPointShoot::Start() {
  Player = FindWithTag(Tags::Player);
}

void EnemyPointShoot::Following() {
  GameObject* p = Player.Get();
  if (!p) return;
  SmoothTurn::Toward(transform(), p->transform().Position().xy(), RotationModifer, SpeedRotation);
}

}  // namespace hb
