#pragma once
#include <string_view>

namespace hb {

class GameManager;
class PlayerMove;

/// The reward tables of chests and lockers: which template each of the twelve draws places.
/// Two entries depend on the player at the moment the reward is handed out: "heart or coin"
/// gives the health point only to a player below full health, "drone or coin" the battery only
/// to a player who owns the drone; otherwise both give coins.
struct ChestRewards {
  /// Draws 0 to kDraws - 1, each one time in twelve.
  static constexpr int kDraws = 12;
  /// The draw of a locker that always gives shield points.
  static constexpr int kShieldDraw = 11;

  /// What the player's state asks of the two entries that depend on it.
  struct Player {
    bool hurt = false;   ///< health below the heart containers
    bool drone = false;  ///< owns the companion drone
  };

  /// The template a chest places for draw r (a draw outside 0-11 gives coins).
  static std::string_view Chest(int r, Player p);
  /// The template a locker places for draw r.
  static std::string_view Locker(int r, Player p);
  /// The player's state as the game holds it now (a missing part counts as no).
  static Player Now(const PlayerMove* player, const GameManager* gm);
};

}  // namespace hb
