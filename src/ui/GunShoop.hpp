#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Collider2D;
class PlayerMove;

/// A shop terminal: the player stands at it and presses the action button, and the gun shop
/// ("WeaponStore") or, on a power-up terminal, the power-up shop ("PowerUpStore") opens.
class GunShoop final : public Component {
 public:
  static void Describe(ComponentInfo<GunShoop>& info);

  /// The player stands in the terminal's zone.
  bool Dentro = false;
  /// The player controller, found at start.
  Handle<PlayerMove> PlayerScript;
  /// The action pulse as this frame saw it.
  bool Press = false;
  /// This terminal opens the power-up shop instead of the gun shop.
  bool PowerUP = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

  /// Places the gun shop or the power-up shop from `from`'s scene unless a shop or the pause
  /// menu is open already: asking again while one is open does nothing. Returns the shop placed,
  /// or null.
  static GameObject* Open(Component& from, bool powerUp);

 private:
  bool pressBefore_ = false;  // the pulse of the last frame: a held press opens once
};

}  // namespace hb
