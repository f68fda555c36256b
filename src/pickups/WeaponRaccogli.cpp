#include "pickups/WeaponRaccogli.hpp"

#include <array>
#include <cstddef>
#include <string>

#include "audio/SoundManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

/// The panel's bars for weapons 1-19; a negative fill leaves its bar as it is.
struct Bars {
  float danno, velocita, resistenza;
};
constexpr std::array<Bars, 19> kBars = {{
    {0.2f, 0.2f, -1},  // 1: the basic weapon never wears, its durability bar is left alone
    {0.4f, 0.4f, 0.5f}, {0.5f, 0.8f, 0.5f}, {0.4f, 0.5f, 0.6f}, {0.4f, 0.4f, 0.7f},
    {0.6f, 0.5f, 0.5f}, {0.6f, 0.4f, 0.8f}, {0.9f, 0.1f, 0.1f}, {0.7f, 0.2f, 0.9f},
    {0.8f, 0.8f, 0.5f}, {0.7f, 0.8f, 0.5f}, {0.6f, 0.7f, 0.6f}, {0.7f, 0.4f, 0.8f},
    {0.8f, 0.8f, 0.8f}, {0.7f, 0.8f, 0.9f}, {0.6f, 0.9f, 0.9f}, {0.9f, 0.2f, 0.9f},
    {0.5f, 0.4f, 0.9f}, {0.8f, 0.9f, 0.6f},
}};

// Firing stays off this long past the last frame a panel held it: more than any frame lasts.
constexpr float kFireHold = 0.1f;

void Fill(Handle<Image>& bar, float v) {
  if (Image* i = bar.Get(); i && v >= 0) i->SetFillAmount(v);
}

}  // namespace

void WeaponRaccogli::Describe(ComponentInfo<WeaponRaccogli>& info) {
  info.field("Pannello", &WeaponRaccogli::Pannello)
      .field("RaccogliArma", &WeaponRaccogli::RaccogliArma)
      .field("Render", &WeaponRaccogli::Render)
      .field("numeroArma", &WeaponRaccogli::numeroArma)
      .field("Manager", &WeaponRaccogli::Manager)
      .field("Danno", &WeaponRaccogli::Danno)
      .field("Velocita", &WeaponRaccogli::Velocita)
      .field("Resistenza", &WeaponRaccogli::Resistenza)
      .field("SManager", &WeaponRaccogli::SManager)
      .field("ArmaDaBaule", &WeaponRaccogli::ArmaDaBaule)
      .field("ResistenzaQuantita", &WeaponRaccogli::ResistenzaQuantita)
      .field("usurazione", &WeaponRaccogli::usurazione)
      .field("ResistenzaQuantitaObject", &WeaponRaccogli::ResistenzaQuantitaObject)
      .field("Usura", &WeaponRaccogli::Usura)
      .field("Anim", &WeaponRaccogli::Anim)
      .field("Shoop", &WeaponRaccogli::Shoop)
      .field("Costo", &WeaponRaccogli::Costo)
      .field("ShoopOBJ", &WeaponRaccogli::ShoopOBJ)
      .field("PrezzoTxt", &WeaponRaccogli::PrezzoTxt)
      .field("PointTestoNegativo", &WeaponRaccogli::PointTestoNegativo)
      .field("PlayerScript", &WeaponRaccogli::PlayerScript)
      .field("ColliderPosition", &WeaponRaccogli::ColliderPosition)
      .field("AdsButton", &WeaponRaccogli::AdsButton)
      .field("ButtonEquip", &WeaponRaccogli::ButtonEquip)
      .op("Raccogli", &WeaponRaccogli::Raccogli)
      .op("Acquista", &WeaponRaccogli::Acquista)
      .op("Abbandona", &WeaponRaccogli::Abbandona)
      .op("ShopDeactive", &WeaponRaccogli::ShopDeactive)
      .op("Coin150", &WeaponRaccogli::Coin150)
      .op("PrimaArma", &WeaponRaccogli::PrimaArma)
      .op("RandomADS", &WeaponRaccogli::RandomADS)
      .op("ArmaBenefict", &WeaponRaccogli::ArmaBenefict);
}

void WeaponRaccogli::Start() {
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  PlayerScript = FindObjectOfType<PlayerMove>();
  // The same panel look serves coin rewards; a weapon offer never shows it.
  if (Animator* a = Anim.Get()) a->SetBool("coin", false);
  if (!Shoop) numeroArma = Random::RangeInclusive(2, 12);
  if (Shoop) {
    if (Text* t = PrezzoTxt.Get()) t->SetText(std::to_string(Costo));
    // The arena's waves wait while a shop stand is open.
    if (GameManager* gm = Manager.Get()) {
      gm->ArenaStop = true;
      holdsArenaStop_ = true;
    }
  }
  if (ArmaDaBaule) {
    ResistenzaQuantita = static_cast<float>(Random::RangeInclusive(30, 69));
    usurazione = 100 - ResistenzaQuantita;
    if (Image* u = Usura.Get()) u->SetFillAmount(usurazione / 100);
    if (GameObject* zone = ColliderPosition.Get())
      if (GameObject* p = FindWithTag(Tags::Player))
        zone->transform().SetPosition(p->transform().Position());
  } else if (GameObject* wear = ResistenzaQuantitaObject.Get()) {
    wear->SetActive(false);
  }
  RandomADS();
}

void WeaponRaccogli::Update() {
  GameManager* gm = Manager.Get();
  if (gm && !gm->ImmagineArma.empty()) {
    if (Image* r = Render.Get(); r && numeroArma >= 0)
      if (static_cast<size_t>(numeroArma) < gm->ImmagineArma.size())
        r->sprite = gm->ImmagineArma[static_cast<size_t>(numeroArma)];
    if (Engine::Current().input().GetKeyDown("F")) numeroArma = Random::RangeInclusive(1, 12);
    ArmaBenefict();
  }
  if (gm && gm->DistruggiTuttoArena) Destroy(&gameObject());

  // While the offer is open the player does not fire, and a fresh press of the action button
  // works its first button; the press that opened it does not count.
  const bool open = Aperto() && RaccogliArma;
  PlayerMove* p = PlayerScript.Get();
  const bool action = p && p->Azione;
  if (open && p) FermaSparo(*p);
  if (open && wasOpen_ && action && !actionBefore_) {
    if (Shoop)
      Acquista();
    else
      Raccogli();
  }
  wasOpen_ = open;
  actionBefore_ = action;
}

void WeaponRaccogli::OnDestroy() {
  if (holdsArenaStop_)
    if (GameManager* gm = Manager.Get()) gm->ArenaStop = false;
  if ((wasOpen_ || Aperto()) && RaccogliArma)
    if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
}

bool WeaponRaccogli::Aperto() const {
  const GameObject* panel = Pannello.Get();
  return panel && panel->ActiveInHierarchy();
}

void WeaponRaccogli::FermaSparo(PlayerMove& player) {
  player.ShootActive = false;
  if (player.TimeRiattivaShoot < kFireHold) player.TimeRiattivaShoot = kFireHold;
}

void WeaponRaccogli::Raccogli() {
  // A stand's weapon is paid for: its equip button, if it has one, gives nothing.
  if (!RaccogliArma || Shoop) return;
  GameManager* gm = Manager.Get();
  if (!gm) return;
  gm->WeaponSelect();
  // The reserve's wear that the slot change leaves behind would break the new weapon (at 0,
  // before the hand-over finishes): a weapon taken for free starts whole.
  gm->ResistenzaWeapon = 100;
  Invoke("PrimaArma", 0.02f);
  RaccogliArma = false;
  gm->IncrementaPunti(200);
}

void WeaponRaccogli::Acquista() {
  // One purchase: a second tap while the first is handed over pays nothing.
  if (!RaccogliArma) return;
  GameManager* gm = Manager.Get();
  if (!gm) return;
  UI_script* hud = FindObjectOfType<UI_script>();
  if (!hud || hud->NumberCoin < Costo) {
    if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
    if (GameObject* at = PointTestoNegativo.Get())
      Instantiate(TemplateNames::TestoNegativo, at->transform().Position(), 0.0f, &at->transform());
    return;
  }
  gm->WeaponSelect();
  Invoke("PrimaArma", 0.02f);
  RaccogliArma = false;
  if (GameObject* stand = ShoopOBJ.Get()) Destroy(stand, 0.05f);
  gm->ResistenzaWeapon = 100;
  hud->NumberCoin -= Costo;  // stored with the next coin save
  gm->IncrementaPunti(200);
  gm->trofeoArmi();
  gm->ArenaStop = false;
  holdsArenaStop_ = false;
}

void WeaponRaccogli::Abbandona() {
  if (GameObject* panel = Pannello.Get()) panel->SetActive(false);
  if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
  if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
}

void WeaponRaccogli::ShopDeactive() {
  if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
  if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
  if (GameObject* stand = ShoopOBJ.Get()) Destroy(stand, 0.03f);
  if (GameManager* gm = Manager.Get()) gm->ArenaStop = false;
  holdsArenaStop_ = false;
}

void WeaponRaccogli::Coin150() {}

void WeaponRaccogli::PrimaArma() {
  if (SoundManager* sm = SManager.Get()) sm->RicaricaS();
  if (GameManager* gm = Manager.Get()) {
    gm->numeroArma = numeroArma;
    if (ArmaDaBaule) gm->ResistenzaWeapon = ResistenzaQuantita;
  }
  if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
  Destroy(&gameObject(), 0.03f);
}

void WeaponRaccogli::RandomADS() {
  if (GameObject* ads = AdsButton.Get()) ads->SetActive(false);
  if (GameObject* equip = ButtonEquip.Get()) equip->SetActive(true);
}

void WeaponRaccogli::ArmaBenefict() {
  if (numeroArma < 1 || numeroArma > static_cast<int>(kBars.size())) return;
  const Bars& b = kBars[static_cast<size_t>(numeroArma - 1)];
  Fill(Danno, b.danno);
  Fill(Velocita, b.velocita);
  Fill(Resistenza, b.resistenza);
}

}  // namespace hb
