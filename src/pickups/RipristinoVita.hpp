#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;
class SoundManager;
class GameManager;

/// A heart: restores health when the player is hurt (at full health it stays for later). A
/// dropped heart vanishes after its time; the slime dissolves hearts it touches.
class RipristinoVita : public Component {
 public:
  static void Describe(ComponentInfo<RipristinoVita>& info);

  Handle<PlayerMove> Playerscript;
  int VitaDaRicaricare = 1;
  Handle<SoundManager> SManager;
  bool Sparacuore = false;
  float timer = 5.0f;
  Handle<GameManager> Manager;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool gone_ = false;
};

}  // namespace hb
