#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// The end titles' way back to the main menu.
class TitoliDiCodaScript : public Component {
 public:
  static void Describe(ComponentInfo<TitoliDiCodaScript>& info);

  Handle<GameManager> Manager;

  void Start() override;
  /// Leaves for the main menu.
  void MenuButton();
};

}  // namespace hb
