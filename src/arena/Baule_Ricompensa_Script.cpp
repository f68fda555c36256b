/*
 * Shows a reward and settles it once, by taking or by leaving. Start prepares the panel from its
 * flags and, for a shield, stops time; Update holds the player's fire and reads keys and pad while
 * the panel shows. List pays out and schedules the object's removal, while Abbandona hides the
 * panel and pays nothing. Both let the player fire again and set time running; OnDestroy does so
 * for a panel removed unanswered. The flags taken_, frozen_ and shown_ tell these paths what is
 * still to be undone.
 */
#include "arena/Baule_Ricompensa_Script.hpp"

#include <string>

#include "audio/SoundManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "pickups/WeaponRaccogli.hpp"
#include "player/PlayerMove.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

// The limit is inclusive: at 9 health a reward can be taken, and one with a health point brings
// the player to 10, where the next is refused.
constexpr int kMostHealthToTake = 9;  // above this no reward can be taken

// An empty handle is skipped, so a template may lack any of these parts.
void ShowPart(Handle<GameObject>& o, bool show) {
  if (GameObject* g = o.Get()) g->SetActive(show);
}

}  // namespace

void Baule_Ricompensa_Script::Describe(ComponentInfo<Baule_Ricompensa_Script>& info) {
  info.field("Render", &Baule_Ricompensa_Script::Render)
      .field("SpriteRicompensa", &Baule_Ricompensa_Script::SpriteRicompensa)
      .field("NumeroRicompenza", &Baule_Ricompensa_Script::NumeroRicompenza)
      .field("PlayerScript", &Baule_Ricompensa_Script::PlayerScript)
      .field("SManager", &Baule_Ricompensa_Script::SManager)
      .field("herth", &Baule_Ricompensa_Script::herth)
      .field("DroneRechange", &Baule_Ricompensa_Script::DroneRechange)
      .field("Coin", &Baule_Ricompensa_Script::Coin)
      .field("RandomCoin", &Baule_Ricompensa_Script::RandomCoin)
      .field("Coins", &Baule_Ricompensa_Script::Coins)
      .field("UiScript", &Baule_Ricompensa_Script::UiScript)
      .field("CoinText", &Baule_Ricompensa_Script::CoinText)
      .field("anim", &Baule_Ricompensa_Script::anim)
      .field("Manager", &Baule_Ricompensa_Script::Manager)
      .field("Scudo", &Baule_Ricompensa_Script::Scudo)
      .field("Ricarica", &Baule_Ricompensa_Script::Ricarica)
      .field("Pannello", &Baule_Ricompensa_Script::Pannello)
      .field("ColliderPosition", &Baule_Ricompensa_Script::ColliderPosition)
      .field("AdsButton", &Baule_Ricompensa_Script::AdsButton)
      .field("ButtonEquip", &Baule_Ricompensa_Script::ButtonEquip)
      .op("List", &Baule_Ricompensa_Script::List)
      .op("Abbandona", &Baule_Ricompensa_Script::Abbandona);
}

void Baule_Ricompensa_Script::Start() {
  PlayerScript = FindObjectOfType<PlayerMove>();
  SManager = FindObjectOfType<SoundManager>();
  UiScript = FindObjectOfType<UI_script>();
  Manager = FindObjectOfType<GameManager>();
  if (Coin) {
    if (Animator* a = anim.Get()) a->SetBool("coin", true);
    // The draw is an index into kCoins, so its range must match the array's five entries. A draw
    // of 2 gives 20 and the text "+20"; 15 fills two entries and comes up twice as often as the
    // other amounts.
    RandomCoin = Random::RangeInclusive(0, 4);
    Coins = kCoins[RandomCoin];
    if (Text* t = CoinText.Get()) t->SetText("+" + std::to_string(Coins));
  }
  if (Scudo || DroneRechange || Ricarica || herth) {
    if (GameObject* zone = ColliderPosition.Get())
      if (GameObject* p = FindWithTag(Tags::Player))
        zone->transform().SetPosition(p->transform().Position());
    ShowPart(AdsButton, false);
    ShowPart(ButtonEquip, true);
    if (Scudo) {
      // The old scale must be read before it is set to 0, or OnDestroy would have nothing but 0 to
      // put back.
      timeScale_ = Time::timeScale();
      Time::SetTimeScale(0);
      frozen_ = true;
    }
  }
}

// Tests the whole hierarchy, so a panel under an inactive parent counts as hidden. Without a
// Pannello the object itself stands in for it.
bool Baule_Ricompensa_Script::Aperto() const {
  const GameObject* panel = Pannello.Get();
  return panel ? panel->ActiveInHierarchy() : gameObject().ActiveInHierarchy();
}

void Baule_Ricompensa_Script::Update() {
  // Leaves before any key is read, so a panel being cleared away cannot be taken in the same
  // frame; OnDestroy then releases the player and the clock.
  if (GameManager* gm = Manager.Get(); gm && gm->DistruggiTuttoArena) {
    Destroy(&gameObject());
    return;
  }
  // While it shows the player does not fire, and a keyboard or a controller answers it: Space,
  // Enter or A takes, Backspace or B leaves. The press that placed it is not an answer.
  const bool open = Aperto() && !taken_;
  if (open)
    if (PlayerMove* p = PlayerScript.Get()) WeaponRaccogli::FermaSparo(*p);
  // In the first frame the panel shows, shown_ is still false and keys are ignored; they count
  // from the next frame on. If take and leave are pressed together, take wins.
  if (open && shown_) {
    const Input& in = Engine::Current().input();
    if (in.GetButtonDown("Space") || in.GetButtonDown("PadAction") || in.GetKeyDown("Return") ||
        in.GetKeyDown("Keypad Enter"))
      List();
    else if (in.GetKeyDown("Backspace") || in.PadButtonDown("b"))
      Abbandona();
  }
  shown_ = open;
}

void Baule_Ricompensa_Script::OnDestroy() {
  // HasCurrent covers a removal that comes when there is no current engine to ask for its clock.
  if (frozen_ && Engine::HasCurrent()) Engine::Current().clock().SetTimeScale(timeScale_);
  frozen_ = false;
  if (shown_ && !taken_)
    if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
}

void Baule_Ricompensa_Script::List() {
  PlayerMove* p = PlayerScript.Get();
  // A refusal changes nothing: the panel stays up and can be answered later, for instance once
  // health has dropped to 9.
  if (taken_ || NumeroRicompenza != 0 || (p && p->Health > kMostHealthToTake)) return;
  // Set before anything is paid, so that a second call in the 0.02 s before removal returns at the
  // check above.
  taken_ = true;
  UI_script* hud = UiScript.Get();
  GameManager* gm = Manager.Get();
  // A template with no flag set gives just this health point. The checks that follow are
  // independent, so a template with several flags pays each of them.
  if (!Coin && !herth) {
    if (Image* r = Render.Get(); r && !SpriteRicompensa.empty()) r->sprite = SpriteRicompensa[0];
    if (p) p->Health += 1;
  }
  if (Coin) {
    if (hud) {
      hud->NumberCoin += Coins;
      hud->SavedCoin();
    }
    if (gm) gm->CoinLevel += Coins;
  }
  if (herth && hud) {
    hud->Fill += 0.1f;
    hud->SalvaExtraCounter();
  }
  if (DroneRechange) {
    if (hud)
      if (Image* line = hud->Line.Get()) line->SetFillAmount(1.0f);
    if (gm) {
      // A drone lost while the panel waited comes back with the battery it was promised.
      if (!FindWithTag(Tags::Drone)) gm->SpawnDrone();
      gm->DroneSaved();
    }
  }
  // Added to the shield the player already has: 25 points become 65 to 95.
  if (Scudo && p) p->ScudoHealth += Random::Range(40.0f, 70.0f);
  if (Ricarica && gm) gm->ResistenzaWeapon = 100;
  if (SoundManager* sm = SManager.Get()) sm->RicompensaSoun();
  if (p) p->ShootActive = true;
  Destroy(&gameObject(), 0.02f);
  // Time goes to 1 here whatever the scale was before; clearing frozen_ then keeps OnDestroy from
  // writing the saved scale over it.
  Time::SetTimeScale(1);
  frozen_ = false;
}

// Does not set taken_ or destroy the object. With Pannello hidden, the next Update finds Aperto()
// false, stops holding fire and clears shown_.
void Baule_Ricompensa_Script::Abbandona() {
  ShowPart(Pannello, false);
  if (PlayerMove* p = PlayerScript.Get()) p->ShootActive = true;
  if (SoundManager* sm = SManager.Get()) sm->AbbandonaWeapon();
  Time::SetTimeScale(1);
  frozen_ = false;
}

}  // namespace hb
