#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/TemplateRef.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Scatters copies of a template: every frame while on, one lands at a random point within
/// `radius` of the scene's origin.
class RandomRadius : public Component {
 public:
  static void Describe(ComponentInfo<RandomRadius>& info);

  TemplateRef Prefabs;
  float radius = 1.0f;
  /// Scatter on.
  bool Instanza = false;

  void Update() override;
};

}  // namespace hb
