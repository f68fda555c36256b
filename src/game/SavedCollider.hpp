#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;
class GameManager;
class PlayerMove;
class SavedSystem;

/// A save station: walking into it saves the floor, the kills, the deaths and the player's
/// position in the save slot, adds 500 points and plays the save: the player beams out, the
/// station's overlay lights up, "SAVE GAME" shows, the player beams back. Each station saves
/// once per visit of the floor; a continue from it removes it for that visit.
class SavedCollider : public Component {
 public:
  static void Describe(ComponentInfo<SavedCollider>& info);

  /// The player's object, found by its tag at start.
  Handle<GameObject> Player;
  /// The player controller, found at start.
  Handle<PlayerMove> Playerscript;
  /// The station's animated overlay (parameter "salva"); removed at the end of the save.
  Handle<Animator> AnimaFaded;
  /// The game state, found at start.
  Handle<GameManager> Manager;
  /// The save slot keeper, found at start.
  Handle<SavedSystem> SSystem;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;
  /// Removes the station (this component) and its overlay.
  void Destroy();

 private:
  using Component::Destroy;
  Sequence SaveSequence();
  Sequence ContinueSequence();
  void RemoveOverlay();
  bool continuing_ = false;
};

}  // namespace hb
