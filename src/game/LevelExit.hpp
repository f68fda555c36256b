#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// The way out of a floor: the player walking in leaves for the next floor
/// (`GameManager.Prossimolivello`) behind the loading screen. Only the player uses it, once.
class LevelExit : public Component {
 public:
  static void Describe(ComponentInfo<LevelExit>& info);

  Handle<GameManager> Manager;
  bool Usata = false;  ///< the player has walked through: the change is under way

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace hb
