#pragma once
#include "enemies/common/EnemyLife.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AIDestinationSetter;

/// A path-following robot, droid, flying robot or monster: once the player first comes within
/// its chase distance it chases him, walks back home when he gets away, and fires by animation
/// at a fixed interval while he is within its attack distance.
class Enemy_Ai_WitchPath : public EnemyLife {
 public:
  static void Describe(ComponentInfo<Enemy_Ai_WitchPath>& info);

  bool Robot = false;   // plays the robot hit sound, drives "attiva" and "attack"
  bool Droide = false;  // never fires
  Handle<AIDestinationSetter> Destinazione;
  Handle<GameObject> Destination;  // home
  float DistanzaInizioInseguimento = 10;
  float DistanzaAttacco = 6;  // measured to the player's hit box
  float TempoSparo = 2;
  float TimeShoot = 0;
  Handle<GameObject> SoundFly;  // the flying kinds' engine loop, optional
  Handle<GameObject> PlayerHit;
  bool ChangeSegui = false;  // not used
  bool NormalRobot = false;

  void Start() override;
  void Update() override;
  void Path();
  void Vita() { EnemyLife::Vita(); }
  void Reposition();

 protected:
  Hits HitTable() const override {
    return {.bulletAltri = 20, .collOcto = 100, .robotSound = Robot};
  }
  void OnDeath() override;

 private:
  void ShowSoundFly(bool on);
};

}  // namespace hb
