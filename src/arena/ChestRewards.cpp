#include "arena/ChestRewards.hpp"

#include <array>

#include "game/GameManager.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {
namespace {

enum class Reward { Coin, HeartOrCoin, Weapon, Life, DroneOrCoin, Ricarica, Scudo };

using Table = std::array<Reward, ChestRewards::kDraws>;
using enum Reward;
constexpr Table kChest = {Coin,        Coin, HeartOrCoin, Weapon, Weapon,   Life,
                          DroneOrCoin, Coin, HeartOrCoin, Weapon, Ricarica, Scudo};
constexpr Table kLocker = {Coin, HeartOrCoin, Weapon,   Life,   DroneOrCoin, Coin,
                           Coin, HeartOrCoin, Ricarica, Weapon, Coin,        Scudo};

std::string_view Place(const Table& table, int r, ChestRewards::Player p) {
  const Reward reward = r >= 0 && r < ChestRewards::kDraws ? table[static_cast<size_t>(r)] : Coin;
  switch (reward) {
    case HeartOrCoin:
      return p.hurt ? TemplateNames::Ricompensa : TemplateNames::RicompensaCoin;
    case DroneOrCoin:
      return p.drone ? TemplateNames::RicompensaRechargeDrone : TemplateNames::RicompensaCoin;
    case Weapon:
      return TemplateNames::RiconpensaWeaponBaule;
    case Life:
      return TemplateNames::RicompensaRechargeLife;
    case Ricarica:
      return TemplateNames::RicompensaRicarica;
    case Scudo:
      return TemplateNames::RicompensaScudo;
    case Coin:
      break;
  }
  return TemplateNames::RicompensaCoin;
}

}  // namespace

std::string_view ChestRewards::Chest(int r, Player p) {
  return Place(kChest, r, p);
}

std::string_view ChestRewards::Locker(int r, Player p) {
  return Place(kLocker, r, p);
}

ChestRewards::Player ChestRewards::Now(const PlayerMove* player, const GameManager* gm) {
  return {player && player->Health < player->VitaMassima, gm && gm->SalvaDrone > 0};
}

}  // namespace hb
