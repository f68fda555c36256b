/*
 * Builds shot names from a fixed prefix and a random number, both range ends included.
 */
#include "enemies/common/EnemyShotNames.hpp"

#include "engine/time/Random.hpp"

namespace hb {

std::string EnemyShotNames::RandomE() {
  return "Bullet/E" + std::to_string(Random::RangeInclusive(1, 6));
}

std::string EnemyShotNames::RandomPL() {
  return "Bullet/PL" + std::to_string(Random::RangeInclusive(1, 3));
}

}  // namespace hb
