/*
 * Works the two weapon slots held in GameManager. Refresh sets the sprite, applies the table row,
 * steps the number up if asked and then checks the wear. Because of this order, a weapon that
 * comes in through the last two steps gets its sprite and row at the next Refresh. Take and Swap
 * move numbers and wear between the slots and do not save.
 */
#include "weapons/WeaponRules.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "weapons/WeaponTable.hpp"

namespace hb {

void WeaponRules::Refresh(GameManager& gm, PlayerMove* player, bool raise) {
  if (player) {
    if (SpriteRenderer* w = player->WeaponSprite.Get()) {
      size_t i = static_cast<size_t>(std::max(0, gm.numeroArma));
      w->sprite = i < gm.ImmagineArma.size() ? gm.ImmagineArma[i] : nullptr;
    }
  }
  // Stored before the raise or WearOut can change numeroArma, because Swap later reads the active
  // weapon's number from here.
  gm.PrimaArma = gm.numeroArma;
  ApplyRow(gm, player);
  if (raise && gm.numeroArma < WeaponTable::kCount) ++gm.numeroArma;
  WearOut(gm);
  if (player)
    if (GameObject* light = player->lightWeaponM1.Get()) light->SetActive(gm.numeroArma == kLit);
}

void WeaponRules::ApplyRow(GameManager& gm, PlayerMove* player) {
  if (gm.numeroArma <= 0) {
    gm.numeroArma = kBasic;  // its row applies from the next frame
    return;
  }
  const WeaponTable::Row* row = WeaponTable::Get(gm.numeroArma);
  if (!row) return;  // a number above the table changes nothing
  gm.DannoArma = row->danno;
  gm.DannoBoss = row->dannoBoss;
  gm.TimeShoot = row->interval;
  gm.QuantitaDiresistenza = row->wear;
  // The projectile variant is drawn anew every frame.
  if (player) player->TipoBullet = Random::RangeInclusive(row->bulletLow, row->bulletHigh);
  gm.TreColpi = row->treColpi;
  gm.QuartaArma = row->quartaArma;
  gm.QuintaArma = row->quintaArma;
}

void WeaponRules::WearOut(GameManager& gm) {
  if (gm.ResistenzaWeapon > 0) return;
  if (gm.SecondaArma <= 0) {
    gm.SecondaArma = 0;
    gm.numeroArma = kBasic;
    gm.ResistenzaWeapon = 100;
    gm.SaveWeapon();
    return;
  }
  // The reserve moves up and a fresh basic weapon becomes the reserve, unless it is active.
  gm.numeroArma = gm.SecondaArma;
  // With the active weapon at wear 0 and weapon 7 in reserve at 40, weapon 7 becomes active at 40
  // and weapon 1 waits in reserve at 100.
  gm.ResistenzaWeapon = gm.ResistenzasecondaArma;
  gm.SecondaArma = kBasic;
  gm.ResistenzasecondaArma = 100;
  gm.SaveWeapon();
  if (gm.numeroArma == kBasic) {
    gm.SecondaArma = 0;
    gm.SaveWeapon();
  }
}

void WeaponRules::Take(GameManager& gm) {
  float oldReserveWear = gm.ResistenzasecondaArma;
  gm.SecondaArma = gm.numeroArma;
  gm.ResistenzaPrimaArma = gm.ResistenzaWeapon;
  gm.ResistenzasecondaArma = gm.ResistenzaWeapon;
  gm.ResistenzaWeapon = oldReserveWear;
}

void WeaponRules::Swap(GameManager& gm) {
  float oldReserveWear = gm.ResistenzasecondaArma;
  gm.numeroArma = gm.SecondaArma;
  // The line above has overwritten numeroArma, so the old number comes from PrimaArma. Active 5 at
  // 30 and reserve 7 at 60 become active 7 at 60 and reserve 5 at 30, given that PrimaArma is 5.
  gm.SecondaArma = gm.PrimaArma;
  gm.ResistenzaPrimaArma = gm.ResistenzaWeapon;
  gm.ResistenzasecondaArma = gm.ResistenzaWeapon;
  gm.ResistenzaWeapon = oldReserveWear;
}

}  // namespace hb
