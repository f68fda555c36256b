/*
 * Copies the player's and the manager's state onto the overlay each frame and carries button
 * presses back to them. Start finds both and links the weapon buttons; Update then runs its
 * numbered steps, whose order decides which changes show at once and which a frame later. The
 * weapon panel's state is shared by Update, Weapon1, Weapon2 and ClosePanel. Coins and the
 * extra-heart bar are kept here, read from the store at the beginning and written back by
 * SavedCoin and SalvaExtraCounter.
 */
#include "ui/UI_script.hpp"

#include <algorithm>
#include <string>

#include "arena/Aiuto_Arena.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/store/Store.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/StoreKeys.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"
#include "ui/Menu_Pause_Script.hpp"

namespace hb {

void UI_script::Describe(ComponentInfo<UI_script>& info) {
  info.field("Heart", &UI_script::Heart)
      .field("CounterEL", &UI_script::CounterEL)
      .field("Fill", &UI_script::Fill)
      .field("Vita", &UI_script::Vita)
      .field("Player", &UI_script::Player)
      .field("CuoriExtra", &UI_script::CuoriExtra)
      .field("ExtraVita", &UI_script::ExtraVita)
      .field("CounterExtraLife", &UI_script::CounterExtraLife)
      .field("Manager", &UI_script::Manager)
      .field("Weapon1Button", &UI_script::Weapon1Button)
      .field("WeaponIm1", &UI_script::WeaponIm1)
      .field("Weapon2Button", &UI_script::Weapon2Button)
      .field("WeaponIm2", &UI_script::WeaponIm2)
      .field("AnimButtWeapon", &UI_script::AnimButtWeapon)
      .field("Disattivo", &UI_script::Disattivo)
      .field("ResistenzaArma", &UI_script::ResistenzaArma)
      .field("ResistenzaA", &UI_script::ResistenzaA)
      .field("Timer_", &UI_script::Timer_)
      .field("TimerAttivo", &UI_script::TimerAttivo)
      .field("TextCoin", &UI_script::TextCoin)
      .field("NumberCoin", &UI_script::NumberCoin)
      .field("coinLevel", &UI_script::coinLevel)
      .field("Line", &UI_script::Line)
      .field("DroneGameobject", &UI_script::DroneGameobject)
      .field("PowerUpSprite", &UI_script::PowerUpSprite)
      .field("TastoPowUP", &UI_script::TastoPowUP)
      .field("countPower", &UI_script::countPower)
      .field("Scudo", &UI_script::Scudo)
      .field("ButtonPremio", &UI_script::ButtonPremio)
      .field("Dito", &UI_script::Dito)
      .op("Weapon1", &UI_script::Weapon1)
      .op("Weapon2", &UI_script::Weapon2)
      .op("BombaEMP", &UI_script::BombaEMP)
      .op("PauseBu", &UI_script::PauseBu)
      .op("SavedCoin", &UI_script::SavedCoin)
      .op("SalvaExtraCounter", &UI_script::SalvaExtraCounter)
      .op("PremioBActive", &UI_script::PremioBActive)
      .op("PremioBDeactive", &UI_script::PremioBDeactive)
      .op("AttivaButtonAiuto", &UI_script::AttivaButtonAiuto);
}

// Calls SetActive only on a real change, so Update can ask for the same state each frame without
// switching the object again. A null object is ignored.
void UI_script::Show(GameObject* o, bool show) {
  if (o && o->ActiveSelf() != show) o->SetActive(show);
}

void UI_script::Awake() {
  NumberCoin = StoreKeyTable(Engine::Current().store()).ReadInt(StoreKeys::NumberCoin);
}

void UI_script::Start() {
  Player = FindObjectOfType<PlayerMove>();
  Manager = FindObjectOfType<GameManager>();
  // The listeners capture a handle instead of this, so a press checks that the component is still
  // there before calling it.
  Handle<UI_script> self = this;
  if (Button* b = Weapon1Button.Get())
    b->onClick.AddListener([self] {
      if (UI_script* u = self.Get()) u->Weapon1();
    });
  if (Button* b = Weapon2Button.Get())
    b->onClick.AddListener([self] {
      if (UI_script* u = self.Get()) u->Weapon2();
    });
  Fill = StoreKeyTable(Engine::Current().store()).ReadFloat(StoreKeys::Fill);
  GameManager* gm = Manager.Get();
  if (gm) gm->CoinLevel = coinLevel;
  // Every scene starts with a full drone battery.
  if (Image* line = Line.Get()) line->SetFillAmount(1.0f);
  // This only hides the drone; with SalvaDrone above zero its object stays as the scene has it.
  if (gm && gm->SalvaDrone <= 0) Show(DroneGameobject.Get(), false);
}

// Leaves Timer_ running. That does no harm to a later opening, since Weapon1 sets the full time
// again.
void UI_script::ClosePanel() {
  if (Animator* a = AnimButtWeapon.Get()) a->SetBool("on", false);
  Disattivo = true;
}

void UI_script::Update() {
  PlayerMove* p = Player.Get();
  GameManager* gm = Manager.Get();
  // 1. Hearts, from the value copied last frame; indices stay within the list.
  int hearts = static_cast<int>(Heart.size());
  for (int i = 0; i < hearts; ++i) {
    Image* icon = Heart[static_cast<size_t>(i)].Get();
    if (!icon) continue;
    // Icons 0 to 9 each need more health than their index, and the one after them lights from 10
    // up: Vita 3 lights 0, 1 and 2, Vita 12 lights all eleven.
    bool show = Vita >= 1 && (i < 10 ? i < Vita : Vita > 9);
    Show(&icon->gameObject(), show);
  }
  // 2. Container slots are only ever shown.
  int slots = std::min<int>(ExtraVita, static_cast<int>(CuoriExtra.size()));
  for (int i = 0; i < slots; ++i) Show(CuoriExtra[static_cast<size_t>(i)].Get(), true);
  // 3.
  if (p) {
    // With no player the last values stay, so the hearts keep their look.
    Vita = p->Health;
    ExtraVita = p->VitaMassima;
  }
  // 4. The extra-heart bar turns into a container when full.
  if (Image* bar = CounterEL.Get()) bar->SetFillAmount(Fill);
  // Any excess is dropped: 1.3 becomes one container and a bar of 0.1. The new value is stored at
  // once, so that a full bar left in the store cannot grant a second container after the next
  // Start.
  if (Fill >= 1) {
    if (Image* bar = CounterEL.Get()) bar->SetFillAmount(0);
    if (gm) gm->VitaMassimaP();
    Fill = 0.1f;
    SalvaExtraCounter();
  }
  // A bar at zero or below is lifted to a tenth as well, but in memory only, until the next
  // SalvaExtraCounter.
  if (Fill <= 0) Fill = 0.1f;
  // 5. Weapon icons and wear.
  if (gm) {
    // A weapon number outside the list gives a null sprite instead of reading past its end.
    auto image = [&](int n) -> const Sprite* {
      return n >= 0 && n < static_cast<int>(gm->ImmagineArma.size())
                 ? gm->ImmagineArma[static_cast<size_t>(n)]
                 : nullptr;
    };
    if (Image* w = WeaponIm1.Get()) w->sprite = image(gm->numeroArma);
    if (Image* w = WeaponIm2.Get()) w->sprite = image(gm->SecondaArma);
    if (Image* wear = ResistenzaArma.Get()) wear->SetFillAmount(gm->ResistenzaWeapon / 100.0f);
  }
  // 6. The weapon panel closes by itself after 4 s, or as soon as the player walks.
  Timer_ -= Time::deltaTime();
  // At zero the panel is closed again on each frame. The second branch covers time still left
  // after Weapon1 closed the panel by hand and cleared TimerAttivo.
  if (Timer_ <= 0) {
    TimerAttivo = false;
    Timer_ = 0;
    ClosePanel();
  } else if (!TimerAttivo) {
    ClosePanel();
  }
  if (Animator* a = AnimButtWeapon.Get()) {
    bool moving = p && p->inmovimento;
    // While the player stands, the panel's animation ignores the time scale, so it keeps its speed
    // when the game is slowed.
    a->updateMode = moving ? AnimatorUpdateMode::Scaled : AnimatorUpdateMode::Unscaled;
    if (moving) ClosePanel();
  }
  // 7.
  if (Text* t = TextCoin.Get()) t->SetText(std::to_string(NumberCoin));
  // 8. The EMP button's look.
  if (Image* emp = TastoPowUP.Get()) {
    if (countPower >= 0 && countPower < static_cast<int>(PowerUpSprite.size()))
      emp->sprite = PowerUpSprite[static_cast<size_t>(countPower)];
  }
  // Runs after the sprite is chosen, so a newly gained bomb shows its sprite one frame later. This
  // step only raises countPower; BombaEMP sets it back to 0.
  if (countPower <= 0 && gm && gm->BombaEmp > 0) countPower = 1;
  // 9. The shield bar, shown only while there is a shield.
  if (Image* shield = Scudo.Get()) {
    // No player counts as no shield, which hides the bar; a shield of 40 fills it to 0.4.
    float s = p ? p->ScudoHealth : 0.0f;
    shield->SetFillAmount(s / 100.0f);
    Show(&shield->gameObject(), s > 0);
  }
}

// Opens or closes the panel by Disattivo. Opening must set both the flag and the time, because
// Update closes the panel when TimerAttivo is false or Timer_ has run out.
void UI_script::Weapon1() {
  Animator* a = AnimButtWeapon.Get();
  if (Disattivo) {
    if (a) a->SetBool("on", true);
    Disattivo = false;
    TimerAttivo = true;
    Timer_ = 4;
  } else {
    if (a) a->SetBool("on", false);
    Disattivo = true;
    TimerAttivo = false;
  }
}

void UI_script::Weapon2() {
  GameManager* gm = Manager.Get();
  // Without a second weapon there is nothing to swap, but the panel closes all the same.
  if (gm && gm->SecondaArma > 0) gm->ChangeWeapon();
  ClosePanel();
}

void UI_script::BombaEMP() {
  GameManager* gm = Manager.Get();
  PlayerMove* p = Player.Get();
  if (!gm || gm->BombaEmp <= 0) return;
  if (p) Instantiate(TemplateNames::Emp, p->Body().Position(), 0.0f);
  // BombaEmp has to drop along with countPower: if it stayed above zero, the next Update would
  // raise countPower to 1 again.
  gm->BombaEmp = 0;
  gm->SalvaEMP();
  countPower = 0;
}

void UI_script::PauseBu() {
  Menu_Pause_Script::Open(*this);
}

// Changes to NumberCoin live in memory until this runs; Update only displays them.
void UI_script::SavedCoin() {
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::NumberCoin, NumberCoin);
}
void UI_script::SalvaExtraCounter() {
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::Fill, Fill);
}
void UI_script::PremioBActive() {
  Show(ButtonPremio.Get(), true);
}
void UI_script::PremioBDeactive() {
  Show(ButtonPremio.Get(), false);
}

void UI_script::AttivaButtonAiuto() {
  // In a scene without an Aiuto_Arena the press does nothing.
  if (Aiuto_Arena* help = FindObjectOfType<Aiuto_Arena>()) help->Attiva();
}

}  // namespace hb
