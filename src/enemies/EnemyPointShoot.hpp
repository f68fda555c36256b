#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// An enemy's fire point that turns smoothly toward the player, so the straight shots placed
/// at it fly at the player.
class EnemyPointShoot : public Component {
 public:
  static void Describe(ComponentInfo<EnemyPointShoot>& info);

  /// Share of the remaining angle closed per second.
  float SpeedRotation = 0;
  /// Degrees between +x and the direction the fire point's sprite is drawn in.
  float RotationModifer = 0;
  Handle<GameObject> Player;

  void Start() override;
  void Update() override { Following(); }
  /// One turning step toward the player; without a player it holds still.
  void Following();
};

}  // namespace hb
