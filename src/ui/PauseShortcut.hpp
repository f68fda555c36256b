#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// Opens the pause menu without the HUD's button: Escape, a controller's Start, and the game
/// losing the window's focus or going to the background (minimised), so the player comes back
/// to a paused game. It sits on the controls, which stay while a camera cut hides the HUD.
class PauseShortcut : public Component {
 public:
  static void Describe(ComponentInfo<PauseShortcut>& info);

  void Update() override;
};

}  // namespace hb
