#pragma once

namespace hb {

class Component;

/// The reward a dying enemy leaves where its death animation says: a heart while the player is
/// hurt (half the time), a coin otherwise, one unit away from the relay; with blood, the
/// splash first.
class EnemyDrop {
 public:
  static void Drop(Component& relay, bool blood);
};

}  // namespace hb
