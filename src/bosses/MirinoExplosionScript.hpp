#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The blast of a boss's crosshair. Its animation asks for a drop, which comes in the next
/// frame: two times in three a heart, otherwise a random weapon; then the animation removes it.
class MirinoExplosionScript : public Component {
 public:
  static void Describe(ComponentInfo<MirinoExplosionScript>& info);

  /// The last draw, 0-5: 0-3 a heart, 4-5 a weapon.
  int randomRicompensa = 0;
  /// A drop is due in the next frame.
  bool SpawnWeapon = false;

  void Update() override;

  void Spawna();
  void Dext();
};

}  // namespace hb
