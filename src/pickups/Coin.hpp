#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class UI_script;
class SoundManager;
class GameManager;

/// A coin. A placed coin gives its own amount; a dropped reward coin gives 10-35 and vanishes
/// in a puff if not taken within its time.
class Coin : public Component {
 public:
  static void Describe(ComponentInfo<Coin>& info);

  int QuantitaCoin = 1;
  Handle<UI_script> UiScript;
  Handle<SoundManager> SManager;
  bool Ricompensa = false;
  float timer = 5.0f;
  int coinRand = 0;
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool gone_ = false;  // taken or expired: a coin is collected once
};

}  // namespace hb
