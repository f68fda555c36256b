#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Door;

/// The link from a terminal to the door its timing game unlocks. A terminal carries one and
/// hands a copy to the game it places, so each terminal opens its own door.
class PressGameDoor : public Component {
 public:
  static void Describe(ComponentInfo<PressGameDoor>& info);

  /// The door the game unlocks.
  Handle<Door> Markatore;

  /// Unlocks the door for good and marks it on the map.
  void Action();
};

}  // namespace hb
