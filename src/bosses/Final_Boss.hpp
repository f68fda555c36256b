#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The final boss. For now it holds only what its targeting crosshair reads and writes: its
/// health, and whether one of its crosshairs is hunting the player (it places one at a time).
class Final_Boss : public Component {
 public:
  static void Describe(ComponentInfo<Final_Boss>& info);

  float Health = 100.0f;
  /// A crosshair of this boss is active; the crosshair clears it when it explodes or gives up.
  bool MirinoGiaattivo = false;
};

}  // namespace hb
