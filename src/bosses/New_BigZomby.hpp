#pragma once
#include "enemies/common/EnemyLife.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AIDestinationSetter;
class FollowCamera;
class PlayerMove;

/// The giant zombie that closes the first arena. It arrives standing, starts following the
/// player 3 s later, strikes with one of two melee attacks at close range and, when the player
/// stands at the edge of its shooting distance, stops and spits a heavy shot. Its animations
/// stop and restart its walking through its relay; its death counts a zombie kill and ends the
/// arena.
class New_BigZomby : public EnemyLife {
 public:
  static void Describe(ComponentInfo<New_BigZomby>& info);

  bool ZombieAttivo = true;
  float DistanzaDaPlayer = 0;  // kept for the data; nothing reads it
  float DistanzaLook = 30;     ///< world units: the chase reaches this far
  float DistanzaAttacco = 2;   ///< world units: a melee attack starts this close
  bool Canstop = true;         ///< walking allowed (the animations clear and set it)
  bool Attack = true;          ///< a melee attack may start (set again by `restart`)
  int randomizza = 0;          ///< the melee attack drawn last: 0 the first, 1 the second
  Handle<Animator> GambeAnim;  ///< the legs' animator: bool "run"
  bool Shoot = false;          ///< a shooting stop runs (walking is suspended)
  float Timer = 0;             ///< seconds left of the shooting stop
  bool ResetT = true;          ///< a new shooting stop may start
  float TempoDiSparo = 1.5f;   ///< seconds one shooting stop lasts
  float DistanzaShoot = 7;     ///< world units: the outer edge of the one-unit shooting band
  Handle<AIDestinationSetter> DestinationZombi;  ///< off while it arrives
  Handle<PlayerMove> PlayerScript;
  Handle<FollowCamera> PlayerCamera;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  /// Walking off (the animation holds the giant still).
  void Stopped();
  /// Walking on, and a melee attack may start again.
  void restart();
  /// The end of the arrival: it follows the player from now on.
  void AttivaZ();
  /// The zombie's wake-up, as for the small ones.
  void Attiva();
  void Act();
  /// The camera, which looked at the fallen giant, stays where it is.
  void ReturnCamera();
  void Movement();
  void Shooting();

 protected:
  Hits HitTable() const override { return {.bulletAltri = 25, .collOcto = 0, .robotSound = false}; }
  void OnDeath() override;
  bool CountsAsZombie() const override { return true; }

 private:
  void PlayerDeathCheck();
  void RunOnBoth(bool run);
};

}  // namespace hb
