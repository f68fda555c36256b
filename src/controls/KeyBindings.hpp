#pragma once
#include <array>
#include <span>
#include <string_view>

namespace hb {

class Input;
class Store;

/// What the player can do with a key or a controller button, and which ones do it: each action
/// has two keys and two controller buttons (an empty slot holds none). A key or button does one
/// action only: binding it where another slot already holds it is refused. The bindings live in
/// the store (each slot an index into a fixed table of names; 0 the default, -1 none) and reach
/// the input's named axes and buttons through Apply.
class KeyBindings {
 public:
  enum class Action {
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Fire,
    Action,
    SwitchWeapon,  ///< the HUD's weapon swap, for players without a mouse or a touch screen
    Emp,           ///< the HUD's EMP bomb button
    Count
  };
  static constexpr int kActions = static_cast<int>(Action::Count);
  static constexpr int kSlots = 2;

  /// Why a binding was refused, or Bound.
  enum class Result { Bound, Taken, Unknown };
  struct Answer {
    Result result = Result::Bound;
    Action heldBy = Action::Count;  ///< with Taken: the action that holds the key or button
    explicit operator bool() const { return result == Result::Bound; }
  };

  /// The bindings the game starts with.
  static KeyBindings Defaults();
  /// The stored bindings (a slot never stored keeps its default).
  static KeyBindings Load(Store& store);
  /// Writes every slot; a slot that holds its default is written as 0.
  void Save(Store& store) const;
  /// Feeds the input's axes "Horizontal" and "Vertical" and its buttons "Space" (the action's
  /// keys), "Fire1" (the fire keys; the left mouse button stays), "Fire" (the fire keys and
  /// buttons) and "PadAction" (the action's controller buttons).
  void Apply(Input& input) const;

  /// The key's SDL name in a slot ("Left Ctrl"), empty when the slot holds none.
  std::string_view Key(Action a, int slot) const;
  /// The controller button's SDL name ("a", "righttrigger"), empty for none.
  std::string_view Pad(Action a, int slot) const;
  /// Binds a key by its SDL name (any case); a key that is not bindable (Escape and F11, which
  /// work the game and the window, an unknown name) is Unknown.
  Answer BindKey(Action a, int slot, std::string_view keyName);
  Answer BindPad(Action a, int slot, std::string_view buttonName);
  void ClearKey(Action a, int slot);
  void ClearPad(Action a, int slot);

  /// How a controller button is named on screen ("A", "RT", "D-pad ↑").
  static std::string_view PadLabel(std::string_view buttonName);
  /// The SDL names of the keys and buttons that can be bound, in their stored order.
  static std::span<const std::string_view> BindableKeys();
  static std::span<const std::string_view> BindablePads();

  bool operator==(const KeyBindings&) const = default;

 private:
  // Index + 1 into BindableKeys()/BindablePads(); 0 none.
  std::array<std::array<int, kSlots>, kActions> keys_{}, pads_{};
};

}  // namespace hb
