#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// A weapon lying on the floor, taken by walking over it: a fixed weapon of the level, a weapon
/// dropped for a few seconds with a random type and wear, or an arena weapon that may come from
/// the arena list. The taken weapon goes to the first slot, the one in hand to the reserve.
class WeaponTrigger final : public Component {
 public:
  static void Describe(ComponentInfo<WeaponTrigger>& info);

  /// Weapon given, 1-20; per object, or drawn at start.
  int NumeroArma = 2;
  /// The scene's game state, found at start.
  Handle<GameManager> Manager;
  /// Wear left on the weapon given, 0-100; per object, or drawn at start.
  float ResistenzaQuantita = 100;
  /// A dropped weapon: random type (1-12) and wear (20-59), gone after `timer` seconds.
  bool Randomizza = false;
  /// Seconds a dropped weapon stays.
  float timer = 5.0f;
  /// An arena floor weapon: a draw of 0-7 swaps in a weapon of the arena list.
  bool RandomizzaArena = false;
  /// The arena list draw, 0-19, made on creation.
  int RArena = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

  /// The weapons an arena floor weapon may turn into, by draw 0-7.
  static constexpr int kArenaList[8] = {10, 11, 12, 15, 16, 17, 18, 19};

 private:
  void Take();
  bool gone_ = false;  // taken, expired or swept: a weapon is handed over once
};

}  // namespace hb
