#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A place marked on the map (a door that can be opened now).
class ObjectivePosition : public Component {
 public:
  static void Describe(ComponentInfo<ObjectivePosition>& info);
  bool Marka = false;
};

}  // namespace hb
