#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// A terminal in a level: the player standing at it starts its timing game ("PressGame") with
/// the fire input or the action pulse. It works once; a small terminal goes away with it. A
/// `PressGameDoor` beside it names the door the game unlocks.
class Terminalescript : public Component {
 public:
  static void Describe(ComponentInfo<Terminalescript>& info);

  /// The player stands in the terminal's zone.
  bool Dentro = false;
  /// A small terminal: removed whole when used, and shows its marker when the player is near.
  bool TermilalePiccolo = false;
  /// The marker a small terminal shows within 6 units of the player.
  Handle<GameObject> segnalatore;
  /// The player, found by tag.
  Handle<GameObject> Player;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

 private:
  void PlaceGame();
  Handle<PlayerMove> playerMove_;
};

}  // namespace hb
