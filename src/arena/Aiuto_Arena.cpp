/*
 * Runs the arena's help panel, which offers a heart container and a weapon, each in return for a
 * completed rewarded advert. A request starts the advert, its completion shows the reward's
 * picture and locks the button, and CuorP or WeaponP then writes the reward into the GameManager.
 * Both raise ExitInt, the shared count that decides whether closing leaves the panel ready to
 * reopen or ends the help. The panel also stops game time, which Exit or Destroy sets running
 * again.
 */
#include "arena/Aiuto_Arena.hpp"

#include <array>
#include <string>

#include "arena/ArenaScript.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/render/Animator.hpp"
#include "engine/services/RewardedAds.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "services/AdUnits.hpp"
#include "story/DialogueManager.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

constexpr std::array<int, 6> kRewardWeapons = {10, 15, 16, 17, 18, 19};

// Accepts null, so callers can pass unset handles, and leaves an object alone when it is already
// in the wanted state.
void ShowObject(GameObject* o, bool show) {
  if (o && o->ActiveSelf() != show) o->SetActive(show);
}

}  // namespace

void Aiuto_Arena::Describe(ComponentInfo<Aiuto_Arena>& info) {
  info.field("anim", &Aiuto_Arena::anim)
      .field("NumeroArma", &Aiuto_Arena::NumeroArma)
      .field("SpriteImage", &Aiuto_Arena::SpriteImage)
      .field("ArmaImg", &Aiuto_Arena::ArmaImg)
      .field("Manager", &Aiuto_Arena::Manager)
      .field("ButtonCuore", &Aiuto_Arena::ButtonCuore)
      .field("ButtonWeapon", &Aiuto_Arena::ButtonWeapon)
      .field("CuoreSpunta", &Aiuto_Arena::CuoreSpunta)
      .field("WeaponSpunta", &Aiuto_Arena::WeaponSpunta)
      .field("ExitInt", &Aiuto_Arena::ExitInt)
      .field("UI", &Aiuto_Arena::UI)
      .field("RicompensaC", &Aiuto_Arena::RicompensaC)
      .field("RicompensaW", &Aiuto_Arena::RicompensaW)
      .field("DitoTimer", &Aiuto_Arena::DitoTimer)
      .field("AttivaTimer", &Aiuto_Arena::AttivaTimer)
      .field("Arena", &Aiuto_Arena::Arena)
      .field("ConsiglioText", &Aiuto_Arena::ConsiglioText)
      .field("ButtonGeneratoreS", &Aiuto_Arena::ButtonGeneratoreS)
      .field("ButtonR", &Aiuto_Arena::ButtonR)
      .field("RandomButton", &Aiuto_Arena::RandomButton)
      .op("WeaponADS", &Aiuto_Arena::WeaponADS)
      .op("CuireADS", &Aiuto_Arena::CuireADS)
      .op("SelectedWeapon", &Aiuto_Arena::SelectedWeapon)
      .op("CuoreSelect", &Aiuto_Arena::CuoreSelect)
      .op("WeaponP", &Aiuto_Arena::WeaponP)
      .op("CuorP", &Aiuto_Arena::CuorP)
      .op("helth1", &Aiuto_Arena::helth1)
      .op("Exit", &Aiuto_Arena::Exit)
      .op("Destroy", &Aiuto_Arena::Destroy)
      .op("Attiva", &Aiuto_Arena::Attiva)
      .op("StopTime", &Aiuto_Arena::StopTime)
      .op("AttivaButtonP", &Aiuto_Arena::AttivaButtonP)
      .op("DisattivaBPremio", &Aiuto_Arena::DisattivaBPremio);
}

// Index 0 gives weapon 10 and index 5 gives 19; an index outside the table gives 0, which WeaponP
// takes as nothing to give.
int Aiuto_Arena::RewardWeapon(int n) {
  return n >= 0 && n < static_cast<int>(kRewardWeapons.size()) ? kRewardWeapons[n] : 0;
}

void Aiuto_Arena::Start() {
  if (DialogueManager* dm = FindObjectOfType<DialogueManager>())
    if (Text* t = ConsiglioText.Get()) t->SetText(dm->AiutoArena);
  Manager = FindObjectOfType<GameManager>();
  // The 6 matches the length of kRewardWeapons. Update uses the same index for ArmaImg, so the
  // pictures must stand in the table's order.
  NumeroArma = Random::Range(0, 6);
  ShowObject(CuoreSpunta.Get(), false);
  ShowObject(WeaponSpunta.Get(), false);
  if (!anim) anim = GetComponent<Animator>();
  UI = FindObjectOfType<UI_script>();
  ShowObject(RicompensaC.Get(), false);
  ShowObject(RicompensaW.Get(), false);
  Arena = FindObjectOfType<ArenaScript>();
  // Weapon 20 is every player's, so the alternative buttons always stand in for the first.
  GameManager* gm = Manager.Get();
  if (gm && gm->ArmaSpeciale6 > 0) {
    ShowObject(ButtonGeneratoreS.Get(), false);
    if (!ButtonR.empty()) {
      RandomButton = Random::Range(0, static_cast<int>(ButtonR.size()));
      ShowObject(ButtonR[static_cast<size_t>(RandomButton)].Get(), true);
    }
  }
}

void Aiuto_Arena::Update() {
  // Without a picture for this index, both images keep the sprite they have.
  if (NumeroArma >= 0 && static_cast<size_t>(NumeroArma) < ArmaImg.size()) {
    const Sprite* picture = ArmaImg[static_cast<size_t>(NumeroArma)];
    if (Image* i = SpriteImage.Get()) i->sprite = picture;
    if (GameObject* w = RicompensaW.Get())
      if (Image* i = w->GetComponent<Image>()) i->sprite = picture;
  }
  // Two rewards handed over bring ExitInt to 2, and the panel then leaves without waiting for
  // Exit. The block repeats each frame, which holds RicompensaAttiva at 0.
  if (ExitInt > 1) {
    if (Animator* a = anim.Get()) a->SetBool("dex", true);
    if (ArenaScript* arena = Arena.Get()) arena->RicompensaAttiva = 0;
  }
  UI_script* hud = UI.Get();
  // Exit arms this countdown. AttivaTimer is cleared in the frame that destroys Dito, so the
  // countdown ends with it.
  if (hud && hud->Dito && AttivaTimer && DitoTimer > 0) {
    DitoTimer -= Time::deltaTime();
    if (DitoTimer <= 0.1f) {
      AttivaTimer = false;
      Component::Destroy(hud->Dito.Get());
    }
  }
}

void Aiuto_Arena::WeaponADS() {
  RequestAdvert(&Aiuto_Arena::SelectedWeapon);
}

void Aiuto_Arena::CuireADS() {
  RequestAdvert(&Aiuto_Arena::CuoreSelect);
}

// Gives no weapon yet: it shows the picture, whose animation event leads to WeaponP. Locking the
// button keeps the player from asking for the same reward twice.
void Aiuto_Arena::SelectedWeapon() {
  ShowObject(RicompensaW.Get(), true);
  if (Button* b = ButtonWeapon.Get()) b->interactable = false;
  ShowObject(WeaponSpunta.Get(), true);
}

void Aiuto_Arena::CuoreSelect() {
  ShowObject(RicompensaC.Get(), true);
  if (Button* b = ButtonCuore.Get()) b->interactable = false;
  ShowObject(CuoreSpunta.Get(), true);
}

void Aiuto_Arena::WeaponP() {
  if (int weapon = RewardWeapon(NumeroArma); weapon > 0)
    if (GameManager* gm = Manager.Get()) gm->numeroArma = weapon;
  // Counts even when no weapon was written, so the panel can still finish.
  ++ExitInt;
}

void Aiuto_Arena::CuorP() {
  // Ten containers are as many as the HUD has; the help gives no eleventh.
  if (GameManager* gm = Manager.Get(); gm && gm->PlayerVitaMassima < kMaxHearts)
    ++gm->PlayerVitaMassima;
  // The health is filled 0.3 s later, from the maximum as it stands by then. A player already at
  // kMaxHearts gains no container but is still healed.
  Invoke("helth1", 0.3f);
  ++ExitInt;
}

void Aiuto_Arena::helth1() {
  GameManager* gm = Manager.Get();
  PlayerMove* p = gm ? gm->Playerscript.Get() : nullptr;
  // The manager's player comes first; the scene is searched only when that handle is empty.
  if (!p) p = FindObjectOfType<PlayerMove>();
  if (gm && p) p->Health = gm->PlayerVitaMassima;
}

void Aiuto_Arena::Exit() {
  // With at most one reward taken, the panel just closes, and Attiva can open it again for the
  // other.
  if (ExitInt <= 1) {
    if (Animator* a = anim.Get()) a->SetBool("on", false);
    ShowObject(RicompensaC.Get(), false);
    ShowObject(RicompensaW.Get(), false);
  } else {
    if (Animator* a = anim.Get()) a->SetBool("dex", true);
    if (ArenaScript* arena = Arena.Get()) arena->RicompensaAttiva = 0;
  }
  Time::SetTimeScale(1);
  AttivaTimer = true;
}

void Aiuto_Arena::Destroy() {
  Component::Destroy(&gameObject(), 0.2f);
  // StopTime may have left the scale at 0, and once the panel is gone it can no longer restore it.
  Time::SetTimeScale(1);
}

void Aiuto_Arena::Attiva() {
  if (Animator* a = anim.Get()) a->SetBool("on", true);
}

void Aiuto_Arena::StopTime() {
  Time::SetTimeScale(0);
}

void Aiuto_Arena::AttivaButtonP() {
  if (UI_script* hud = UI.Get()) hud->PremioBActive();
}

void Aiuto_Arena::DisattivaBPremio() {
  if (UI_script* hud = UI.Get()) hud->PremioBDeactive();
  Time::SetTimeScale(0);
  ShowObject(RicompensaC.Get(), false);
  ShowObject(RicompensaW.Get(), false);
}

// Takes the reward as a member pointer so both buttons share one path. A failed load is only
// logged; the reward depends on the result of Show alone.
void Aiuto_Arena::RequestAdvert(void (Aiuto_Arena::*reward)()) {
  RewardedAds& ads = Engine::Current().rewardedAds();
  const std::string unit = AdUnits::Rewarded();
  ads.Load(unit, [](const AdLoadResult& r) {
    if (!r.loaded) Log::Info("advert not loaded: ", r.error);
  });
  // The answer comes in a later frame: the panel may be gone by then, and then nothing runs.
  Handle<Aiuto_Arena> self = this;
  ads.Show(unit, [self, reward, unit](const AdShowResult& r) {
    // A result for another unit, or one that ended in any way but Completed, gives nothing.
    if (r.unitId != unit || r.kind != AdShowResult::Kind::Completed) return;
    if (Aiuto_Arena* me = self.Get()) (me->*reward)();
  });
}

}  // namespace hb
