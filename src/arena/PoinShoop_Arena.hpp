#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/TemplateRef.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A spot in the arena's shop stand: two times in five it puts a weapon up for sale at one of
/// its places. The arena removes the stand, and the spot with it, before the wave.
class PoinShoop_Arena : public Component {
 public:
  static void Describe(ComponentInfo<PoinShoop_Arena>& info);

  /// The weapon offer for sale.
  TemplateRef Weapon;
  /// Where the offer may stand; one is drawn.
  std::vector<Handle<GameObject>> PositionWeapons;
  /// The draw, 0-4; 0 and 1 place the offer.
  int Randoms = 0;

  void Start() override;
  /// Removes the spot's own object.
  void Rimuovi();
};

}  // namespace hb
