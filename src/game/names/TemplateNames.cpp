/*
 * Joins a template path prefix to a number, either the caller's or one drawn anew on each call
 * from a range with both ends included.
 */
#include "game/names/TemplateNames.hpp"

#include "engine/time/Random.hpp"

namespace hb {

std::string TemplateNames::PlayerShot(int n) {
  return "Bullet/" + std::to_string(n);
}

std::string TemplateNames::DroneShot(int n) {
  return "Bullet/Drone/" + std::to_string(n);
}

std::string TemplateNames::RandomEnemyShotE() {
  return "Bullet/E" + std::to_string(Random::RangeInclusive(1, 6));
}

std::string TemplateNames::RandomEnemyShotPL() {
  return "Bullet/PL" + std::to_string(Random::RangeInclusive(1, 3));
}

}  // namespace hb
