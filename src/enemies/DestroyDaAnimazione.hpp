#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Lets an animation remove its own object at the frame it chooses.
class DestroyDaAnimazione : public Component {
 public:
  static void Describe(ComponentInfo<DestroyDaAnimazione>& info);
  void Dext();
};

}  // namespace hb
