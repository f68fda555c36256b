#pragma once
#include <optional>
#include <string_view>

namespace hb {

class GameManager;

/// One value the game keeps in the store: the key, the kind the store holds it as, the
/// GameManager field it fills (none for a key another component reads), what a store without
/// the key reads and the values it may hold. Every key has one kind.
///
/// A stored value outside its range (a file edited by hand, copied from another version) is
/// held when it is read: a quantity to the nearer end, a choice among named options to the
/// option `intOutside` names, a float that is not finite to its default.
struct StoreKeyEntry {
  enum class Kind { Int, Float };

  std::string_view key;                      ///< the stored key, one of StoreKeys
  Kind kind = Kind::Int;                     ///< int or float in the store
  int GameManager::*intField = nullptr;      ///< the field an int key fills
  float GameManager::*floatField = nullptr;  ///< the field a float key fills
  int intDefault = 0;                        ///< what a missing int key reads as
  float floatDefault = 0.0f;                 ///< what a missing float key reads as
  int intMin = 0, intMax = 0;                ///< the values an int key may hold, both included
  float floatMin = 0, floatMax = 0;          ///< the values a float key may hold, both included
  /// For a choice, what a value outside intMin..intMax reads as; unset for a quantity.
  std::optional<int> intOutside;

  /// A count or a quantity, held to the nearer end of lo..hi.
  static constexpr StoreKeyEntry Int(std::string_view key, int GameManager::*field, int lo, int hi,
                                     int fallback = 0) {
    return {key, Kind::Int, field, nullptr, fallback, 0.0f, lo, hi, 0, 0, std::nullopt};
  }
  /// One of the options lo..hi; any other value reads as `outside`, since no option is nearer
  /// in meaning than another.
  static constexpr StoreKeyEntry Choice(std::string_view key, int GameManager::*field, int lo,
                                        int hi, int outside, int fallback = 0) {
    return {key, Kind::Int, field, nullptr, fallback, 0.0f, lo, hi, 0, 0, outside};
  }
  /// A finite value held to the nearer end of lo..hi.
  static constexpr StoreKeyEntry Float(std::string_view key, float GameManager::*field, float lo,
                                       float hi, float fallback = 0.0f) {
    return {key, Kind::Float, nullptr, field, 0, fallback, 0, 0, lo, hi, std::nullopt};
  }

  /// True when the key may hold this value.
  constexpr bool Holds(int v) const { return v >= intMin && v <= intMax; }
  constexpr bool Holds(float v) const { return v >= floatMin && v <= floatMax; }  // NaN never
  /// What a stored value reads as: itself when the key may hold it, else the held value.
  constexpr int Held(int v) const {
    if (Holds(v)) return v;
    if (intOutside) return *intOutside;
    return v < intMin ? intMin : intMax;
  }
  constexpr float Held(float v) const {
    if (Holds(v)) return v;
    if (!(v - v == 0.0f)) return floatDefault;  // NaN or an infinity
    return v < floatMin ? floatMin : floatMax;
  }
};

}  // namespace hb
