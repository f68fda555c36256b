#pragma once

namespace hb {

/// The twenty weapons. A projectile range lo-hi is a variant drawn anew every frame; the
/// fire pattern comes from the flags (burst = TreColpi, spread 3 = QuartaArma, spread 5 =
/// QuartaArma and QuintaArma).
struct WeaponTable {
  struct Row {
    float danno;      // damage to an ordinary enemy per hit
    float dannoBoss;  // damage to a boss per hit
    float interval;   // seconds between shots
    float wear;       // wear per shot, out of 100
    int bulletLow;    // projectile template numbers, both included
    int bulletHigh;
    bool treColpi;
    bool quartaArma;
    bool quintaArma;
  };
  static constexpr int kCount = 20;
  /// The row of weapon n (1-20), or null outside that range.
  static const Row* Get(int n);
};

}  // namespace hb
