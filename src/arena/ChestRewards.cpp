/*
 * Turns a draw from 0 to 11 into the name of the reward template to place. Chest and Locker share
 * PlaceFrom and differ in their table; Now supplies the two facts about the player that some
 * entries need. Nothing is stored here, so the same draw can give another template once the
 * player's state has changed.
 */
#include "arena/ChestRewards.hpp"

#include <array>

#include "game/GameManager.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {
namespace {

// What a draw gives; "or coin" entries depend on the player when the reward is taken.
enum class ChestReward { Coin, HeartOrCoin, Weapon, Life, DroneOrCoin, Ricarica, Scudo };

using ChestTable = std::array<ChestReward, ChestRewards::kDraws>;
using R = ChestReward;
// Out of twelve: three coins, two heart or coin, three weapons, and one each of the other four.
constexpr ChestTable kChestTable = {R::Coin,        R::Coin,   R::HeartOrCoin, R::Weapon,
                                    R::Weapon,      R::Life,   R::DroneOrCoin, R::Coin,
                                    R::HeartOrCoin, R::Weapon, R::Ricarica,    R::Scudo};
// Out of twelve: four coins, two heart or coin, two weapons, and one each of the others. The
// shield must stay at index kShieldDraw, as shield lockers rely on it.
constexpr ChestTable kLockerTable = {R::Coin,        R::HeartOrCoin, R::Weapon, R::Life,
                                     R::DroneOrCoin, R::Coin,        R::Coin,   R::HeartOrCoin,
                                     R::Ricarica,    R::Weapon,      R::Coin,   R::Scudo};

std::string_view PlaceFrom(const ChestTable& table, int r, ChestRewards::Player p) {
  // The range is checked before the cast, so -1 or 12 becomes coins and never indexes the table.
  const R reward = r >= 0 && r < ChestRewards::kDraws ? table[static_cast<size_t>(r)] : R::Coin;
  switch (reward) {
    case R::HeartOrCoin:
      return p.hurt ? TemplateNames::Ricompensa : TemplateNames::RicompensaCoin;
    case R::DroneOrCoin:
      return p.drone ? TemplateNames::RicompensaRechargeDrone : TemplateNames::RicompensaCoin;
    case R::Weapon:
      return TemplateNames::RiconpensaWeaponBaule;
    case R::Life:
      return TemplateNames::RicompensaRechargeLife;
    case R::Ricarica:
      return TemplateNames::RicompensaRicarica;
    case R::Scudo:
      return TemplateNames::RicompensaScudo;
    case R::Coin:
      break;
  }
  return TemplateNames::RicompensaCoin;
}

}  // namespace

std::string_view ChestRewards::Chest(int r, Player p) {
  return PlaceFrom(kChestTable, r, p);
}

std::string_view ChestRewards::Locker(int r, Player p) {
  return PlaceFrom(kLockerTable, r, p);
}

ChestRewards::Player ChestRewards::Now(const PlayerMove* player, const GameManager* gm) {
  // Full health is not hurt: at 5 of 5 a heart entry gives coins, at 4 of 5 the health point.
  return {player && player->Health < player->VitaMassima, gm && gm->SalvaDrone > 0};
}

}  // namespace hb
