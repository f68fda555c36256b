#pragma once
#include <string_view>

namespace hb {

/// The object tags that game code looks for. Templates and maps write the same words; these
/// are the only spellings code may use.
struct Tags {
  static constexpr std::string_view Player = "Player";        ///< the player's body
  static constexpr std::string_view PlayerHit = "PlayerHit";  ///< the player's hit box
  static constexpr std::string_view Enemy =
      "Enemy";  ///< anything aim assist and doors treat as an enemy
  static constexpr std::string_view Altri =
      "Altri";  ///< allies and other story figures that open doors and wake spawners
  static constexpr std::string_view Open = "Open";            ///< objects that hold a door open
  static constexpr std::string_view FinalBoss = "FinalBoss";  ///< the final boss
  static constexpr std::string_view Drone = "Drone";          ///< the companion drone
  static constexpr std::string_view Ship = "ship";            ///< the escape ship's landing zone
  static constexpr std::string_view Untagged =
      "Untagged";  ///< an object that is no longer anything in particular
  static constexpr std::string_view Bullet = "Bullet";              ///< the player's shots
  static constexpr std::string_view BulletAltri = "BulletAltri";    ///< allies' shots
  static constexpr std::string_view BulletCamera = "BulletCamera";  ///< security cameras' shots
  static constexpr std::string_view EnemyBullet =
      "EnemyBullet";  ///< enemy shots that hurt the player
  static constexpr std::string_view EnemyRazzo = "EnemyRazzo";  ///< enemy rockets
  static constexpr std::string_view Bomba = "Bomba";            ///< a bomb's blast
  static constexpr std::string_view Explosion = "Explosion";    ///< explosions that hurt enemies
  static constexpr std::string_view ScudoExplosion = "ScudoExplosion";  ///< the shield's burst
  static constexpr std::string_view CollOcto = "collOcto";      ///< the tentacle boss's melee zone
  static constexpr std::string_view CollOctoEx = "collOctoEx";  ///< the tentacle boss's blast
  static constexpr std::string_view Coll_Melma = "Coll_Melma";  ///< slime that teleports and blocks
  static constexpr std::string_view DamagePlayer = "DamagePlayer";  ///< hazards that take a heart
  static constexpr std::string_view HitPlayer = "HitPlayer";  ///< melee hits that take a heart
  static constexpr std::string_view RobotCollider = "RobotCollider";    ///< a robot's touch
  static constexpr std::string_view ColliderDroide = "ColliderDroide";  ///< a droid's touch
  static constexpr std::string_view CeckPoint = "CeckPoint";            ///< checkpoints
  static constexpr std::string_view SavedPoint = "SavedPoint";          ///< save stations
  static constexpr std::string_view Baule = "Baule";                    ///< chests
  static constexpr std::string_view StanzaDialogo = "StanzaDialogo";    ///< story zones
  static constexpr std::string_view DonnaMorta = "DonnaMorta";          ///< the dead woman's zone
  static constexpr std::string_view BarraBianca =
      "BarraBianca";  ///< the white bar of a terminal's timing game
  static constexpr std::string_view DestroyWeapon =
      "DestroyWeapon";  ///< the arena's clean-up zone that sweeps floor weapons away
  // The companion drone's points.
  static constexpr std::string_view PointDrone =
      "PointDrone";  ///< the drone's home point, carried by the player
  static constexpr std::string_view DronePointShoot = "DronePointShoot";  ///< the drone's muzzle
};

}  // namespace hb
