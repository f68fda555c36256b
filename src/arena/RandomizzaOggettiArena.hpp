#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/TemplateRef.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Part of an arena's object set: places one object drawn from its list at one of its points,
/// drawn too, once each time it is raised.
class RandomizzaOggettiArena : public Component {
 public:
  static void Describe(ComponentInfo<RandomizzaOggettiArena>& info);

  /// What may be placed.
  std::vector<TemplateRef> OggettodaSpawnare;
  /// Where it may be placed.
  std::vector<Handle<GameObject>> PointSpawn;
  /// Place one on the next frame (set per object; cleared once placed).
  bool Spawna = true;

  void Update() override;
};

}  // namespace hb
