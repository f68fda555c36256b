#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class AudioSource;
class AIPath;
class AIDestinationSetter;
class GameManager;
class PlayerMove;
class UI_script;

/// The companion drone: flies after its home point beside the player along found paths, locks
/// onto the closest enemy in range while it stays within 8 units of home, hovers about 2 units
/// from it and shoots it. Every shot drains the HUD's battery bar; at an empty battery it breaks
/// down, and with it the ownership ends. Left more than 10 units behind, it reappears at home.
class DroneScript : public Component {
 public:
  static void Describe(ComponentInfo<DroneScript>& info);

  /// The battery in percent: the HUD bar's fill times 100, read every frame.
  float Health = 100.0f;
  /// The home point: the object tagged "PointDrone" the player carries.
  Handle<GameObject> PointDrone;
  /// Parameters "run" (flying) and "dex" (breaking down).
  Handle<Animator> Anim;
  /// Marker moved onto the target every frame (kept at the scene's root).
  Handle<GameObject> PointWeaponFollow;
  /// The muzzle shots leave from, along its rotation.
  Handle<GameObject> PointShoot;
  /// Locked onto a target.
  bool MiraAttiva = false;
  /// Lock range, world units.
  float DistanzaMiraAssustita = 6.0f;
  /// The gun's pivot, turned toward the target.
  Handle<GameObject> Weapon;
  float angolo = 0;  // kept for the data; nothing reads it
  /// Degrees taken off the aim angle.
  float RotationModifer = 0;
  /// Firing at the target.
  bool Shooting = false;
  /// Seconds to the next shot.
  float TimeShoting = 0;
  /// Seconds between shots.
  float ShootTempo = 0.5f;
  /// Projectile number: the template "Bullet/Drone/N".
  int TipoBullet = 1;
  /// Keeps the path agent's destination on home or the target.
  Handle<AIDestinationSetter> Destination;
  /// The path agent; its may-move switch holds the drone in place.
  Handle<AIPath> aiPath;
  Handle<AudioSource> Sound;
  /// 0 the shot, 1 the breakdown.
  std::vector<AudioClip*> Clip;
  /// The HUD, whose battery bar is the battery.
  Handle<UI_script> DUIScript;
  /// Battery (0-1) one shot uses.
  float Resistenza = 0.02f;
  Handle<GameManager> Manager;
  Handle<PlayerMove> PlayerScript;
  /// A teleport home is allowed (false for a second after one).
  bool PosizionaDrone = true;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// The end of the breakdown: the sound, the HUD's battery goes, ownership ends, and the drone
  /// is removed 0.7 s later.
  void soundDex();
  /// Planar distance from the drone to its home point (0 without one).
  float DistanceToHome() const;

 private:
  Vec2 Position() const;
  Vec2 Home() const;
  void SetTarget(GameObject* target);
  void SetMayMove(bool canMove);
  void Face(bool left);
  void Facing();
  void Combat();
  void SearchTarget();
  void Idle();
  void TurnGun();
  void Fire();
  void PlayClip(size_t i);
  Sequence TeleportHome();

  Handle<Animator> muzzleFlash_;  // the flash under the muzzle, where the template has one
  bool breakingDown_ = false;     // once the battery is flat the drone never acts again
};

}  // namespace hb
