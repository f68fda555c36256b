#pragma once

namespace hb {

class GameManager;
class PlayerMove;

/// The rules of the player's two weapon slots, kept in the game state: the active weapon's row
/// applied every frame, wear-out and the fall back to the reserve or the basic weapon, and the
/// slot changes of a weapon taken or swapped. Saving the slots stays with GameManager.SaveWeapon.
class WeaponRules {
 public:
  /// The weapon that never wears out and that an empty or broken slot falls back to.
  static constexpr int kBasic = 1;
  /// The weapon that lights the player's weapon light.
  static constexpr int kLit = 20;

  /// The refresh of every frame: the player shows the active weapon, its row applies, `raise`
  /// (the keypad-plus key) steps to the next weapon, a worn-out weapon gives way, and the
  /// weapon light shows exactly while weapon 20 is active. The player may be missing.
  static void Refresh(GameManager& gm, PlayerMove* player, bool raise);

  /// Taking a new weapon: the active one moves to the reserve with its wear and the old reserve
  /// is dropped, its wear left on the active slot for the caller to replace.
  static void Take(GameManager& gm);
  /// Swapping the two slots, each weapon with its wear.
  static void Swap(GameManager& gm);

 private:
  static void ApplyRow(GameManager& gm, PlayerMove* player);
  static void WearOut(GameManager& gm);
};

}  // namespace hb
