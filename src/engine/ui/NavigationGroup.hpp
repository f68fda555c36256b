#pragma once
#include "engine/core/Component.hpp"
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Button;

/// Marks a branch of an interface that keys and a controller can walk: while it is active, the
/// movement keys, the D-pad and the left stick move a focus frame between its controls, and the
/// submit button presses the one in focus (UiNavigator). Interfaces without one (the HUD while
/// playing) never take keys, so the movement keys walk the character there.
class NavigationGroup final : public Component {
 public:
  static void Describe(ComponentInfo<NavigationGroup>& info);

  /// The controls the focus starts on, the first one a tap could reach (the menu's continue
  /// when there is a save, else its play); none: the top-left control.
  std::vector<Handle<Button>> firstSelected;
  /// Pressed by the cancel button (Escape, a controller's B) while it can be tapped; null: none.
  Handle<Button> cancel;
  /// The named axes and button the group reads (bound by the game's key settings).
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
};

}  // namespace hb
