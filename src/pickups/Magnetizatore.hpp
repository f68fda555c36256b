#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// A special-weapon station (weapons 15-20): touching it equips the weapon, unlocks it in the
/// gun shop and shows the announcement panel; it goes once the panel is confirmed. A station
/// whose weapon was found before is gone at start.
class Magnetizatore : public Component {
 public:
  static void Describe(ComponentInfo<Magnetizatore>& info);

  int NumeroArma = 15;
  Handle<GameManager> Manager;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
  /// Removes the station and stores the special-weapon flags.
  void Dext();
  void LoadWeapon() {}

  /// The flag of a special weapon (15 -> ArmaSpeciale1 ... 20 -> ArmaSpeciale6), or null.
  static int* Flag(GameManager& gm, int weapon);

 private:
  bool taken_ = false;
};

}  // namespace hb
