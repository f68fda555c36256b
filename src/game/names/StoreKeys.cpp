/*
 * Builds numbered store keys by appending the plain decimal number without padding, so Stars(3)
 * gives "StelleLV3", equal to the constant StelleLV3.
 */
#include "game/names/StoreKeys.hpp"

namespace hb {

std::string StoreKeys::Stars(int level) {
  return "StelleLV" + std::to_string(level);
}
std::string StoreKeys::PlayerX(int slot) {
  return "playersX" + std::to_string(slot);
}
std::string StoreKeys::PlayerY(int slot) {
  return "playersY" + std::to_string(slot);
}
std::string StoreKeys::PlayerZ(int slot) {
  return "playersZ" + std::to_string(slot);
}

}  // namespace hb
