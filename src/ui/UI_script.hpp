#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Image;
class GameManager;
class PlayerMove;

/// The in-game overlay. Holds the coins the player has and the extra-heart bar, and shows the
/// drone battery.
class UI_script : public Component {
 public:
  static void Describe(ComponentInfo<UI_script>& info);

  float Fill = 0.0f;
  int Vita = 0;
  Handle<PlayerMove> Player;
  int ExtraVita = 0;
  Handle<GameManager> Manager;
  int NumberCoin = 0;
  int coinLevel = 0;
  Handle<Image> Line;  // drone battery bar; its fill is the battery 0-1

  void Awake() override;
  void Start() override;
  void Update() override;
  void SavedCoin();
  void SalvaExtraCounter();
};

}  // namespace hb
