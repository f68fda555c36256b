#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// The main menu: start, options, level and arena lists, and the control layout choice.
class MenuScript : public Component {
 public:
  static void Describe(ComponentInfo<MenuScript>& info);

  /// Opens the level-select panel.
  void SelectLevel();
  bool levelPanelOpen = false;
};

}  // namespace hb
