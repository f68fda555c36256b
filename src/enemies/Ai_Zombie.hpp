#pragma once
#include "enemies/common/EnemyLife.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A zombie: it may lie dormant, eating, until the player comes near; awake it chases the
/// player while he is within its look distance and attacks by animation at close range.
class Ai_Zombie : public EnemyLife {
 public:
  static void Describe(ComponentInfo<Ai_Zombie>& info);

  bool ZombieAttivo = true;  // false for a dormant zombie
  float DistanzaLook = 8;    // wakes the chase and limits it
  float DistanzaAttacco = 1;

  void Start() override;
  void Update() override;
  /// Wakes a dormant zombie; it can be hit at once and moves half a second later (Act).
  void Attiva();
  void Act();
  void Path();
  void Vita() { EnemyLife::Vita(); }

 protected:
  Hits HitTable() const override { return {.bulletAltri = 25, .collOcto = 0, .robotSound = false}; }
  void OnDeath() override;
  bool CountsAsZombie() const override { return true; }
};

}  // namespace hb
