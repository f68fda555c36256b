#pragma once
#include <string>

namespace hb {

/// The names of the enemy shots that shooters pick at random, one draw per shot placed.
class EnemyShotNames {
 public:
  /// "Bullet/E1" ... "Bullet/E6", drawn uniformly.
  static std::string RandomE();
  /// "Bullet/PL1" ... "Bullet/PL3", drawn uniformly.
  static std::string RandomPL();
};

}  // namespace hb
