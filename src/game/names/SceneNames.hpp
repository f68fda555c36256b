#pragma once
#include <string_view>

namespace hb {

/// Scenes that game code changes to by name (assets/scenes/NAME.tmj). The floors come from
/// their game state (`GameManager.Prossimolivello`), the saved slot or the scene running.
struct SceneNames {
  static constexpr std::string_view Menu = "Menu";      ///< the main menu, after the last floor
  static constexpr std::string_view Level1 = "Level1";  ///< the first floor, after the intro
};

}  // namespace hb
