#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/data/TemplateRef.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The teleport-in effect of arenas, hordes and the octopus boss: at its animation's flash it
/// places one monster chosen by index (or, for an object teleport, a given object), and at the
/// animation's end it goes. A teleport that lands in slime is cancelled and places nothing.
class Teleport : public Component {
 public:
  static void Describe(ComponentInfo<Teleport>& info);

  /// Index into the monster table (kMonsters); any other value places nothing.
  int randomEnemy = 0;
  /// Draw randomEnemy from 0..8 on the first frame.
  bool randomizza = false;
  /// The placement is due (set by the animation's flash).
  bool Instanzia = false;
  /// Cancelled: place nothing.
  bool disattiva = false;
  /// Draw randomEnemy from 5..8 (the zombies and the small droid) on the first frame.
  bool RandomizzaZombie = false;
  /// What an object teleport places.
  TemplateRef OggettoDaSpawnare;
  /// A monster teleport (place by index) rather than an object teleport.
  bool MonsterSpown = true;
  /// An object teleport that keeps its object: it becomes the teleport's child and stays.
  bool OggettiArena = false;

  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

  /// The flash: the placement is due.
  void InstanziaEnemy();
  /// The end of the animation.
  void dex();
  /// Places OggettoDaSpawnare at the teleport (under it with OggettiArena).
  void InstanziaOggettoDaSpawnare();

  /// The monster templates by index.
  static constexpr std::string_view kMonsters[] = {"MonsterDistance_ORDA/Enemy_Droide",
                                                   "MonsterDistance_ORDA/Enemy_Droide_Red",
                                                   "MonsterDistance_ORDA/Enemy_FlyRobot",
                                                   "MonsterDistance_ORDA/Enemy_GreenOK",
                                                   "MonsterDistance_ORDA/Enemy_Robot",
                                                   "Zombie1L",
                                                   "Zombie2L",
                                                   "Zombie3L",
                                                   "MonsterDistance_ORDA/Enemy_Droid_Small"};
  /// The template of a monster index; empty outside the table.
  static std::string_view Monster(int index);
};

}  // namespace hb
