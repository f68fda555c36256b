#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Fades and locks a whole branch of an interface: alpha multiplies every graphic below,
/// interactable false makes every control below not interactable, blocksRaycasts false lets
/// pointers pass through the branch's graphics. Groups nest by multiplying.
class CanvasGroup final : public Component {
 public:
  static void Describe(ComponentInfo<CanvasGroup>& info);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace hb
