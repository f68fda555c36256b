#pragma once
#include <optional>
#include <string>

namespace hb {

class Scene;
class Store;

/// The command line's continue: the first scene does what the menu's continue button does
/// (the next floor start is a continue, then the change to the saved floor).
class ContinueGame {
 public:
  /// The scene of the saved floor ("Level1" ... "Level10"), or none when the slot is empty.
  static std::optional<std::string> SavedFloor(const Store& store);
  /// Presses continue in the running scene: to the saved floor, or to `floor` when it is not
  /// empty (a map that stands for the saved floor). False with a message when the scene has no
  /// game state to change scene with.
  static bool Press(Scene& scene, const std::string& floor, std::string& error);
};

}  // namespace hb
