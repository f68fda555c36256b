#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The turret boss. For now it holds only what its targeting crosshair reads and writes: its
/// health, and whether one of its crosshairs is hunting the player (it places one at a time).
class Turret_Boss : public Component {
 public:
  static void Describe(ComponentInfo<Turret_Boss>& info);

  float Health = 500.0f;
  /// A crosshair of this boss is active; the crosshair clears it when it explodes or gives up.
  bool MirinoGiaattivo = false;
};

}  // namespace hb
