#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Asks for the control layout when none was ever chosen, by placing the layout panel once
/// the level starts (the main menu does the same before a first game).
class FirstLayoutChoice : public Component {
 public:
  static void Describe(ComponentInfo<FirstLayoutChoice>& info);
  void Start() override;
};

}  // namespace hb
