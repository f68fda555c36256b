#pragma once
#include <string_view>

namespace hb {

class GameManager;

/// One value the game state keeps in the store: the key, the kind the store holds it as, the
/// GameManager field it fills and what a store without the key reads. Every key has one kind.
struct StoreKeyEntry {
  enum class Kind { Int, Float };

  std::string_view key;                      ///< the stored key, one of StoreKeys
  Kind kind = Kind::Int;                     ///< int or float in the store
  int GameManager::*intField = nullptr;      ///< the field an int key fills
  float GameManager::*floatField = nullptr;  ///< the field a float key fills
  int intDefault = 0;                        ///< what a missing int key reads as
  float floatDefault = 0.0f;                 ///< what a missing float key reads as
  // The valid range of a key belongs here too, next to its default.

  static constexpr StoreKeyEntry Int(std::string_view key, int GameManager::*field,
                                     int fallback = 0) {
    return {key, Kind::Int, field, nullptr, fallback, 0.0f};
  }
  static constexpr StoreKeyEntry Float(std::string_view key, float GameManager::*field,
                                       float fallback = 0.0f) {
    return {key, Kind::Float, nullptr, field, 0, fallback};
  }
};

}  // namespace hb
