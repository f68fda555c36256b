#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class Text;
class UI_script;

/// The gun shop's screen: weapon offers for sale, the special weapons and the drone among them
/// only once the player has found them in a level (in an arena always; weapon 20 for everyone),
/// and the player's coins.
class GunShoopPannel final : public Component {
 public:
  static void Describe(ComponentInfo<GunShoopPannel>& info);

  /// Special weapon 15 ... 20's offer and its companion object.
  std::vector<Handle<GameObject>> ArmaSpeciale1, ArmaSpeciale2, ArmaSpeciale3, ArmaSpeciale4,
      ArmaSpeciale5, ArmaSpeciale6;
  /// The drone's offer and its companion object.
  std::vector<Handle<GameObject>> Drone;
  /// Shows the player's coins.
  Handle<Text> Coin;
  /// Found on creation.
  Handle<GameManager> Manager;
  /// The HUD, found on creation.
  Handle<UI_script> UI;

  /// Takes what the player has not found off the shelf before any offer starts.
  void Awake() override;
  void Update() override;
};

}  // namespace hb
