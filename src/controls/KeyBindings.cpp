/*
 * Keeps the player's controls as small numbers and translates them to and from key and button
 * names. A slot holds a table position plus one, which leaves 0 free to mean empty, and the
 * lookups by name and the getters both rely on that offset. Load starts from Defaults, overlays
 * the stored values and passes the result through the same duplicate check that BindKey and
 * BindPad use. Apply copies the names into the input system, so a later change takes effect there
 * only after another Apply.
 */
#include "controls/KeyBindings.hpp"

#include <string>

#include "engine/input/Input.hpp"
#include "engine/store/Store.hpp"
#include "game/StoreKeyTable.hpp"

namespace hb {
namespace {

// The stored index of a key is its place here: new names go at the end, none is ever removed
// or moved. Escape (back, pause) and F11 (full screen) work the game and the window, digit 0
// and keypad + wake the player and change the weapon, F draws another weapon on a weapon lying
// about, so none of them can be bound.
constexpr std::string_view kKeys[] = {
    "A",          "B",           "C",         "D",
    "E",          "G",           "H",         "I",
    "J",          "K",           "L",         "M",
    "N",          "O",           "P",         "Q",
    "R",          "S",           "T",         "U",
    "V",          "W",           "X",         "Y",
    "Z",          "1",           "2",         "3",
    "4",          "5",           "6",         "7",
    "8",          "9",           "Space",     "Return",
    "Tab",        "Backspace",   "Left Ctrl", "Right Ctrl",
    "Left Shift", "Right Shift", "Left Alt",  "Right Alt",
    "Up",         "Down",        "Left",      "Right",
    "Insert",     "Delete",      "Home",      "End",
    "PageUp",     "PageDown",    "Keypad 0",  "Keypad 1",
    "Keypad 2",   "Keypad 3",    "Keypad 4",  "Keypad 5",
    "Keypad 6",   "Keypad 7",    "Keypad 8",  "Keypad 9",
    "Keypad -",   "Keypad *",    "Keypad /",  "Keypad Enter",
    "Keypad .",   ",",           ".",         "/",
    ";",          "'",           "[",         "]",
    "\\",         "-",           "=",         "`",
    "F1",         "F2",          "F3",        "F4",
    "F5",         "F6",          "F7",        "F8",
    "F9",         "F10",         "F12",
};
// The controller's guide button belongs to the system.
constexpr std::pair<std::string_view, std::string_view> kPads[] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"back", "Back"},
    {"start", "Start"},
    {"leftstick", "L3"},
    {"rightstick", "R3"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"lefttrigger", "LT"},
    {"righttrigger", "RT"},
    // Arrows keep the D-pad's names to one row of a binding slot.
    {"dpup", "D-pad ↑"},
    {"dpdown", "D-pad ↓"},
    {"dpleft", "D-pad ←"},
    {"dpright", "D-pad →"},
};

// Copies the first column of kPads so that BindablePads can hand out a span of plain names. The
// order is the same, so an index found here also fits kPads. The array has static storage, which
// keeps that span valid after the call.
constexpr auto kPadNames = [] {
  std::array<std::string_view, std::size(kPads)> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kPads[i].first;
  return names;
}();

// Returns the position plus one, or 0 when nothing matches. Both sides go through
// Input::Normalize, so spelling differences it removes do not matter. In kKeys "A" gives 1 and "W"
// gives 22; in kPadNames "dpup" gives 13.
template <class Names>
int IndexOf(const Names& names, std::string_view name) {
  std::string wanted = Input::Normalize(name);
  for (size_t i = 0; i < std::size(names); ++i)
    if (Input::Normalize(names[i]) == wanted) return static_cast<int>(i) + 1;
  return 0;
}

using A = KeyBindings::Action;
int KeyIndex(std::string_view n) {
  return IndexOf(kKeys, n);
}
int PadIndex(std::string_view n) {
  return IndexOf(kPadNames, n);
}

// The store keys lie in groups of four per action: key slots 0 and 1, then pad slots 0 and 1. Fire
// is action 4, so its second pad slot is 4 * 4 + 2 + 1 = 19. Reordering Action or
// StoreKeys::Comandi would therefore attach stored values to other actions. The result of Find is
// dereferenced at once, so each name in Comandi needs an entry in the table.
const StoreKeyEntry& SlotEntry(A a, bool pad, int slot) {
  size_t i = static_cast<size_t>(a) * 4 + (pad ? 2 : 0) + static_cast<size_t>(slot);
  return *StoreKeyTable::Find(StoreKeys::Comandi[i]);
}

}  // namespace

std::span<const std::string_view> KeyBindings::BindableKeys() {
  return kKeys;
}
std::span<const std::string_view> KeyBindings::BindablePads() {
  return kPadNames;
}

// An unknown name gives an empty label. The view points into the constant table, so the caller may
// keep it.
std::string_view KeyBindings::PadLabel(std::string_view buttonName) {
  int i = PadIndex(buttonName);
  return i ? kPads[i - 1].second : std::string_view{};
}

// Writes the slots directly, without the duplicate check in Bind, so the list below must itself
// give no key or button to two slots. Load and Save both compare against this set: changing a line
// here also changes what a stored 0 means.
KeyBindings KeyBindings::Defaults() {
  KeyBindings b;
  auto set = [&b](A a, std::string_view k1, std::string_view k2, std::string_view p1,
                  std::string_view p2) {
    auto i = static_cast<size_t>(a);
    b.keys_[i] = {KeyIndex(k1), KeyIndex(k2)};
    b.pads_[i] = {PadIndex(p1), PadIndex(p2)};
  };
  set(A::MoveUp, "W", "Up", "dpup", "");
  set(A::MoveDown, "S", "Down", "dpdown", "");
  set(A::MoveLeft, "A", "Left", "dpleft", "");
  set(A::MoveRight, "D", "Right", "dpright", "");
  set(A::Fire, "Left Ctrl", "Right Ctrl", "righttrigger", "rightshoulder");
  set(A::Action, "Space", "E", "a", "x");
  set(A::SwitchWeapon, "Q", "Tab", "y", "");
  set(A::Emp, "R", "", "leftshoulder", "");
  return b;
}

// Works in two passes: first the stored numbers are laid over the defaults, then the result is
// rebuilt through BindKey and BindPad so that no duplicate survives.
KeyBindings KeyBindings::Load(Store& store) {
  KeyBindings b = Defaults();
  StoreKeyTable table(store);
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      // Turns one stored number into a slot value. -1 empties the slot, 1 up to count selects a
      // name, and 0 or a number outside the table leaves the default in place. With 91 keys, a
      // stored 91 is "F12" while 92 is ignored.
      auto read = [&](bool pad, int& slot, size_t count) {
        int v = table.ReadInt(SlotEntry(static_cast<A>(a), pad, s));
        if (v == -1) slot = 0;
        if (v > 0 && static_cast<size_t>(v) <= count) slot = v;
      };
      read(false, b.keys_[static_cast<size_t>(a)][static_cast<size_t>(s)], std::size(kKeys));
      read(true, b.pads_[static_cast<size_t>(a)][static_cast<size_t>(s)], std::size(kPads));
    }
  // A file edited by hand may give one key to two actions: the later one loses it.
  KeyBindings checked = Defaults();
  // Every slot has to be empty before the rebuild, or the defaults would block valid bindings. If
  // the player swapped W and S, giving S to MoveUp would be refused because MoveDown still held
  // it.
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      checked.ClearKey(static_cast<A>(a), s);
      checked.ClearPad(static_cast<A>(a), s);
    }
  // Binds in action order, then slot order, so the earlier holder of a duplicate wins. The answers
  // are ignored on purpose: a refused or empty binding leaves its slot at 0 from the clearing
  // above.
  for (int a = 0; a < kActions; ++a)
    for (int s = 0; s < kSlots; ++s) {
      checked.BindKey(static_cast<A>(a), s, b.Key(static_cast<A>(a), s));
      checked.BindPad(static_cast<A>(a), s, b.Pad(static_cast<A>(a), s));
    }
  return checked;
}

// Stores differences from the defaults rather than plain indexes, so an untouched slot follows
// Defaults if that set changes later.
void KeyBindings::Save(Store& store) const {
  KeyBindings d = Defaults();
  for (size_t a = 0; a < kActions; ++a)
    for (size_t s = 0; s < kSlots; ++s) {
      auto put = [&](bool pad, int v, int def) {
        const StoreKeyEntry& e = SlotEntry(static_cast<A>(a), pad, static_cast<int>(s));
        // The default test comes first, so an empty slot whose default is also empty is written as
        // 0. For MoveUp's first slot, with default 22, W writes 0, a cleared slot writes -1 and
        // "T" writes 19. Load reverses the same mapping.
        store.SetInt(e.key, v == def ? 0 : v == 0 ? -1 : v);
      };
      put(false, keys_[a][s], d.keys_[a][s]);
      put(true, pads_[a][s], d.pads_[a][s]);
    }
}

// Takes the offset of one off again before reading the table. Neither argument is checked: the
// action must be below Count and the slot 0 or 1.
std::string_view KeyBindings::Key(Action a, int slot) const {
  int i = keys_[static_cast<size_t>(a)][static_cast<size_t>(slot)];
  return i ? kKeys[i - 1] : std::string_view{};
}

std::string_view KeyBindings::Pad(Action a, int slot) const {
  int i = pads_[static_cast<size_t>(a)][static_cast<size_t>(slot)];
  return i ? kPads[i - 1].first : std::string_view{};
}

namespace {
// Shared by keys and pads. The whole table is searched before anything is written, so a refusal
// leaves all slots as they were, including the one to be changed.
template <class Slots>
KeyBindings::Answer Bind(Slots& slots, A a, int slot, int index) {
  if (index == 0) return {KeyBindings::Result::Unknown};
  for (size_t b = 0; b < slots.size(); ++b)
    for (size_t s = 0; s < slots[b].size(); ++s) {
      bool self = b == static_cast<size_t>(a) && s == static_cast<size_t>(slot);
      // Only the target slot itself is exempt, so binding a key again where it already sits
      // succeeds. The other slot of the same action is not exempt: with the defaults, Space for
      // Action's second slot answers Taken, held by Action.
      if (!self && slots[b][s] == index) return {KeyBindings::Result::Taken, static_cast<A>(b)};
    }
  slots[static_cast<size_t>(a)][static_cast<size_t>(slot)] = index;
  return {};
}
}  // namespace

// An empty name is refused before the lookup, so it does not clear a slot; ClearKey does that.
KeyBindings::Answer KeyBindings::BindKey(Action a, int slot, std::string_view keyName) {
  if (keyName.empty()) return {Result::Unknown};
  return Bind(keys_, a, slot, KeyIndex(keyName));
}

KeyBindings::Answer KeyBindings::BindPad(Action a, int slot, std::string_view buttonName) {
  if (buttonName.empty()) return {Result::Unknown};
  return Bind(pads_, a, slot, PadIndex(buttonName));
}

void KeyBindings::ClearKey(Action a, int slot) {
  keys_[static_cast<size_t>(a)][static_cast<size_t>(slot)] = 0;
}
void KeyBindings::ClearPad(Action a, int slot) {
  pads_[static_cast<size_t>(a)][static_cast<size_t>(slot)] = 0;
}

// The helper gathers an action's names and leaves out empty slots, so an action with nothing bound
// yields an empty binding. Its two flags choose keys, pads or both, which lets one action feed
// several named buttons.
void KeyBindings::Apply(Input& input) const {
  auto of = [this](Action a, bool keys, bool pads) {
    InputBinding b;
    for (int s = 0; s < kSlots; ++s) {
      if (keys && !Key(a, s).empty()) b.keys.emplace_back(Key(a, s));
      if (pads && !Pad(a, s).empty()) b.padButtons.emplace_back(Pad(a, s));
    }
    return b;
  };
  // The positive direction comes first: right for the horizontal axis and up for the vertical one.
  input.SetAxisBinding("Horizontal", of(A::MoveRight, true, true), of(A::MoveLeft, true, true));
  input.SetAxisBinding("Vertical", of(A::MoveUp, true, true), of(A::MoveDown, true, true));
  input.SetButtonBinding("Space", of(A::Action, true, false));
  input.SetButtonBinding("PadAction", of(A::Action, false, true));
  input.SetButtonBinding("Fire1", of(A::Fire, true, false));
  input.SetButtonBinding("Fire", of(A::Fire, true, true));
  input.SetButtonBinding("SwitchWeapon", of(A::SwitchWeapon, true, true));
  input.SetButtonBinding("Emp", of(A::Emp, true, true));
  // Menus walked by keys or a controller press with Enter or the action's keys and buttons.
  InputBinding submit = of(A::Action, true, true);
  // The two Enter keys are put in front of the action's own keys, so menus can still be confirmed
  // after the player has rebound or cleared Action.
  submit.keys.insert(submit.keys.begin(), {"Return", "Keypad Enter"});
  input.SetButtonBinding("Submit", std::move(submit));
  // Cancel does not depend on the player's bindings.
  input.SetButtonBinding("Cancel", InputBinding{{"Escape"}, {"b"}});
}

}  // namespace hb
