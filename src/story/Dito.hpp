#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A finger hint kept for a control layout the game does not have: it removes its object at
/// the start under every layout there is (1 and 2).
class Dito : public Component {
 public:
  static void Describe(ComponentInfo<Dito>& info);

  void Start() override;
};

}  // namespace hb
