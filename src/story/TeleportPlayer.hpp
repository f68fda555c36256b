#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// A pad that beams the player elsewhere: he is held and fades out in the teleport beam, the
/// screen fades a second later, and half a second after that he stands at `TeleportPoint`.
/// The fade's own animation brings him back in, and his return animation frees him.
class TeleportPlayer : public Component {
 public:
  static void Describe(ComponentInfo<TeleportPlayer>& info);

  Handle<GameObject> Player;         ///< the player, found by his tag
  Handle<GameObject> TeleportPoint;  ///< where he comes out
  Handle<PlayerMove> Playerscript;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  Sequence Beam();
};

}  // namespace hb
