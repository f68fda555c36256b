#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// The way out of a floor: the player walking in finishes the floor, and the level-end screen
/// ("menu/EndLevel") rates it and leads on to the next one. Only the player uses it, once.
class LevelExit : public Component {
 public:
  static void Describe(ComponentInfo<LevelExit>& info);

  Handle<GameManager> Manager;
  bool Usata = false;  ///< the player has walked through: the end screen is up

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace hb
