#pragma once
#include "camera/CameraCut.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;
class DialogueManager;
class FollowCamera;
class PlayerMove;

/// The first zombie's reveal: when the player walks in, the HUD goes, a sting plays and the
/// camera cuts to `Zombie` while the player is held; a second later he starts talking about
/// it, and four seconds after that the camera comes back, he is released, the HUD returns and
/// the zone goes. It fires once.
class FollowCameraZombieIntro : public Component {
 public:
  static void Describe(ComponentInfo<FollowCameraZombieIntro>& info);

  Handle<FollowCamera> PlayerCamera;  ///< the follow camera; the scene's when left empty
  Handle<GameObject> Zombie;          ///< the zombie to show
  Handle<GameObject> ui;              ///< the HUD root; the scene's HUD when left empty
  Handle<GameObject> Player;          ///< the player, found by his tag
  Handle<PlayerMove> PlayerScript;
  Handle<AudioSource> Sources;  ///< the sting, on the zone itself
  Handle<DialogueManager> DManager;

  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  Sequence Reveal();
  void GiveBack();
  /// Starts the player's lines about the zombie, where the dialogue manager has them.
  void Monologue();
  CameraCut cut_;
  bool fired_ = false;
};

}  // namespace hb
