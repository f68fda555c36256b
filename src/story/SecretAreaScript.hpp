#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;
class SoundManager;

/// A cracked wall that hides a secret room: every shot of the player wears it down by
/// `Danno` plus the weapon's damage; at nothing left it blows up where `PositionExplosion`
/// stands, and 0.2 s later the room shows, the blast is heard and the wall is gone.
class SecretAreaScript : public Component {
 public:
  static void Describe(ComponentInfo<SecretAreaScript>& info);

  float Health = 500;                    ///< what is left of the wall, in weapon damage
  Handle<GameObject> SecretAreaOBJ;      ///< the hidden room, shown when the wall goes
  float Danno = 0;                       ///< extra damage every shot does to this wall
  Handle<GameObject> PositionExplosion;  ///< where the blast goes; the wall itself when empty
  Handle<GameManager> Manager;
  bool Explosion = true;  ///< the blast is still to come
  Handle<SoundManager> SManager;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(Collision2D& collision) override;

  /// Opens the room: shows it, plays the blast and removes the wall.
  void AttivaSecretArea();
};

}  // namespace hb
