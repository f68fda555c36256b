/*
 * Sells one shop item. Each buy method follows the same path: check the objects it needs, ask
 * MoneteBastano about the coins, turn the buyer away through Rifiuta if the item would be no use,
 * apply the effect, and finish with Vendi, which takes the price and removes the shop. Coins live
 * in the HUD's NumberCoin. The GameManager's ArenaStop holds the waves, and holdsArenaStop_
 * remembers whether this item still has to release them.
 */
#include "ui/PowerUpShoopScript.hpp"

#include "audio/SoundManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "story/DialogueManager.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void PowerUpShoopScript::Describe(ComponentInfo<PowerUpShoopScript>& info) {
  info.field("ShoopOBJ", &PowerUpShoopScript::ShoopOBJ)
      .field("Costo", &PowerUpShoopScript::Costo)
      .field("PointTestoNegativo", &PowerUpShoopScript::PointTestoNegativo)
      .field("PrezzoTxt", &PowerUpShoopScript::PrezzoTxt)
      .field("SManager", &PowerUpShoopScript::SManager)
      .field("Manager", &PowerUpShoopScript::Manager)
      .field("PlayerScript", &PowerUpShoopScript::PlayerScript)
      .field("DManager", &PowerUpShoopScript::DManager)
      .field("UI", &PowerUpShoopScript::UI)
      .field("CoinSTxt", &PowerUpShoopScript::CoinSTxt)
      .op("acquistaCuore", &PowerUpShoopScript::acquistaCuore)
      .op("AcquistaDrone", &PowerUpShoopScript::AcquistaDrone)
      .op("acquistLife", &PowerUpShoopScript::acquistLife)
      .op("AquistaEMP", &PowerUpShoopScript::AquistaEMP)
      .op("droneBattery", &PowerUpShoopScript::droneBattery)
      .op("Scudo", &PowerUpShoopScript::Scudo)
      .op("Ricarica", &PowerUpShoopScript::Ricarica)
      .op("ShopDeactive", &PowerUpShoopScript::ShopDeactive)
      .op("Coin150", &PowerUpShoopScript::Coin150);
}

void PowerUpShoopScript::Start() {
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  DManager = FindObjectOfType<DialogueManager>();
  UI = FindObjectOfType<UI_script>();
  PlayerScript = FindObjectOfType<PlayerMove>();
  if (Text* t = PrezzoTxt.Get()) t->SetText(std::to_string(Costo));
  // The arena's waves wait while the shop is open.
  if (GameManager* gm = Manager.Get()) {
    gm->ArenaStop = true;
    // Set only when the flag was really raised, so OnDestroy never lowers a stop this item did not
    // make.
    holdsArenaStop_ = true;
  }
}

void PowerUpShoopScript::Update() {
  if (Text* t = CoinSTxt.Get())
    if (const UI_script* hud = UI.Get()) t->SetText(std::to_string(hud->NumberCoin));
}

void PowerUpShoopScript::OnDestroy() {
  // A sale or a close has already released the waves, so the delayed removal must not clear a stop
  // raised by something else in the meantime.
  if (holdsArenaStop_)
    if (GameManager* gm = Manager.Get()) gm->ArenaStop = false;
  holdsArenaStop_ = false;
}

// Only checks; the coins go in Vendi. The price itself is enough: at a cost of 50, 50 coins pass
// and 49 do not. A missing HUD counts as too few coins. An item already sold answers false without
// sound or text, which covers taps while the shop waits to be removed.
bool PowerUpShoopScript::MoneteBastano() {
  if (venduto_) return false;
  const UI_script* hud = UI.Get();
  if (hud && hud->NumberCoin >= Costo) return true;
  if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
  if (GameObject* at = PointTestoNegativo.Get())
    Instantiate(TemplateNames::TestoNegativo, at->transform().Position(), 0.0f, &at->transform());
  return false;
}

// Takes a DialogueManager method and the string that goes with it. The method runs before the
// string is read, so anything it writes there is what the message shows.
void PowerUpShoopScript::Rifiuta(void (DialogueManager::*setter)(),
                                 std::string DialogueManager::*text) {
  if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
  DialogueManager* dm = DManager.Get();
  GameManager* gm = Manager.Get();
  if (!dm || !gm) return;
  (dm->*setter)();
  gm->Messaggio(dm->*text);
}

// Must come last in a buy, after every refusal, because it charges without checking: 120 coins at
// a cost of 50 become 70. venduto_ is set because the shop stays for another 0.05 s.
void PowerUpShoopScript::Vendi(int punti) {
  venduto_ = true;
  if (GameObject* shop = ShoopOBJ.Get()) Destroy(shop, 0.05f);
  if (UI_script* hud = UI.Get()) hud->NumberCoin -= Costo;  // stored with the next coin save
  if (SoundManager* sm = SManager.Get()) sm->RicaricaS();
  if (GameManager* gm = Manager.Get()) {
    gm->IncrementaPunti(punti);
    gm->ArenaStop = false;
  }
  holdsArenaStop_ = false;
}

void PowerUpShoopScript::acquistaCuore() {
  GameManager* gm = Manager.Get();
  PlayerMove* p = PlayerScript.Get();
  // MoneteBastano stands last in the condition because it can play a sound and place a text; the
  // handles are checked first. Coins are also checked before health, so a player short of both
  // need and money sees the coin text.
  if (!gm || !p || !MoneteBastano()) return;
  if (p->Health >= gm->PlayerVitaMassima) {
    Rifiuta(&DialogueManager::VitaMassima, &DialogueManager::HelthOff);
    return;
  }
  p->Health += 1;
  Vendi(100);
}

void PowerUpShoopScript::AcquistaDrone() {
  GameManager* gm = Manager.Get();
  if (!gm || !MoneteBastano()) return;
  if (gm->SalvaDrone > 0) {
    Rifiuta(&DialogueManager::DroneGiaPresente, &DialogueManager::DroneHaiGiaUnDrone);
    return;
  }
  // The drone takes ownership (and stores it) as it starts.
  gm->SpawnDrone();
  // The HUD's Line image holds the battery charge as its fill amount, so filling it is what
  // charges the new drone.
  if (UI_script* hud = UI.Get())
    if (Image* battery = hud->Line.Get()) battery->SetFillAmount(1);
  Vendi(250);
}

void PowerUpShoopScript::acquistLife() {
  GameManager* gm = Manager.Get();
  UI_script* hud = UI.Get();
  if (!gm || !hud || !MoneteBastano()) return;
  // 8 containers may still buy, 9 may not.
  if (gm->PlayerVitaMassima > 8) {
    Rifiuta(&DialogueManager::VitaMassima, &DialogueManager::HelthOff);
    return;
  }
  hud->Fill += 0.1f;
  // Called after Fill has grown, so the save comes after the new value is in place.
  hud->SalvaExtraCounter();
  Vendi(150);
}

void PowerUpShoopScript::AquistaEMP() {
  GameManager* gm = Manager.Get();
  const UI_script* hud = UI.Get();
  if (!gm || !hud || !MoneteBastano()) return;
  // countPower is the HUD's count and BombaEmp the manager's; both must be empty before a bomb is
  // sold.
  if (hud->countPower > 0) {
    Rifiuta(&DialogueManager::PotenziamentoInPossesso, &DialogueManager::PotenziamentoGiaPresente);
    return;
  }
  // A bomb the HUD has not shown yet (picked up or bought this very frame) fills the slot too:
  // nothing is sold, silently, and no coin goes.
  if (gm->BombaEmp > 0) return;
  gm->BombaEmp = 1;
  gm->SalvaEMP();
  gm->TrofeoBombe();
  Vendi(150);
}

void PowerUpShoopScript::droneBattery() {
  GameManager* gm = Manager.Get();
  const UI_script* hud = UI.Get();
  Image* battery = hud ? hud->Line.Get() : nullptr;
  if (!gm || !battery || !MoneteBastano()) return;
  // Ownership is checked before the charge, so a player without a drone is told that, even if the
  // bar happens to be full.
  if (gm->SalvaDrone <= 0) {
    Rifiuta(&DialogueManager::noDrone, &DialogueManager::NoDroni);
    return;
  }
  if (battery->FillAmount() >= 1) {
    Rifiuta(&DialogueManager::BatteriaCarica, &DialogueManager::DroneCarico);
    return;
  }
  battery->SetFillAmount(1);
  Vendi(50);
}

// The price is the same however much is missing: a shield at 40 and one at 99 both go to 100.
void PowerUpShoopScript::Scudo() {
  PlayerMove* p = PlayerScript.Get();
  if (!p || !MoneteBastano()) return;
  if (p->ScudoHealth >= 100) {
    Rifiuta(&DialogueManager::ScudoMassimo, &DialogueManager::ScudoMax);
    return;
  }
  p->ScudoHealth = 100;
  Vendi(100);
}

// Three outcomes by condition: 97 is sold and becomes 100, 98 up to just under 100 ends quietly,
// and 100 or more gets the refusal message.
void PowerUpShoopScript::Ricarica() {
  GameManager* gm = Manager.Get();
  if (!gm || !MoneteBastano()) return;
  if (gm->ResistenzaWeapon >= 100) {
    Rifiuta(&DialogueManager::ArmaRecharge, &DialogueManager::ArmaRicarica);
    return;
  }
  // Nearly whole (98 or more) counts as whole: nothing is sold, silently, and no coin goes.
  if (gm->ResistenzaWeapon >= 98) return;
  gm->ResistenzaWeapon = 100;
  Vendi(100);
}

// Releases the waves right away instead of waiting for the removal, then clears holdsArenaStop_ so
// OnDestroy does not do it again.
void PowerUpShoopScript::ShopDeactive() {
  if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
  if (GameObject* shop = ShoopOBJ.Get()) Destroy(shop, 0.03f);
  if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
  if (GameManager* gm = Manager.Get()) gm->ArenaStop = false;
  holdsArenaStop_ = false;
}

void PowerUpShoopScript::Coin150() {}

}  // namespace hb
