/*
 * Runs one of two one-time hints, with TutoWeapon choosing the path in Start and Update. The map
 * path stops time in Start and ends in Press. The weapon path hides both fingers, waits in Update
 * for a second weapon, then needs PressWeapon followed by PressWeapon2. Each ending sets done_
 * before destroying the object, which turns later updates and presses into no-ops.
 */
#include "story/Dito_Tutorial.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/PersistentCall.hpp"
#include "game/GameManager.hpp"
#include "game/StoreKeyTable.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void Dito_Tutorial::Describe(ComponentInfo<Dito_Tutorial>& info) {
  info.field("Map", &Dito_Tutorial::Map)
      .field("Ui", &Dito_Tutorial::Ui)
      .field("Dito1", &Dito_Tutorial::Dito1)
      .field("Dito2", &Dito_Tutorial::Dito2)
      .field("TutoWeapon", &Dito_Tutorial::TutoWeapon)
      .field("Manager", &Dito_Tutorial::Manager)
      .field("Disattive", &Dito_Tutorial::Disattive)
      .op("Press", &Dito_Tutorial::Press)
      .op("PressWeapon", &Dito_Tutorial::PressWeapon)
      .op("PressWeapon2", &Dito_Tutorial::PressWeapon2);
}

void Dito_Tutorial::Start() {
  Manager = FindObjectOfType<GameManager>();
  if (!Ui) Ui = FindObjectOfType<UI_script>(true);
  if (!TutoWeapon) {
    // Press stores 1 under this key, so a later start leaves here. The check has to come before
    // time is stopped, or the scene would stay frozen with no hint left to release it.
    if (StoreKeyTable(Engine::Current().store()).ReadInt(StoreKeys::TutoDitoMappa) > 0) {
      done_ = true;
      Destroy(&gameObject());
      return;
    }
    Time::SetTimeScale(0);
    return;
  }
  if (GameObject* d = Dito1.Get()) d->SetActive(false);
  if (GameObject* d = Dito2.Get()) d->SetActive(false);
  GameManager* gm = Manager.Get();
  if (gm && gm->intSaveTutoWeapon > 0) {
    done_ = true;
    Destroy(&gameObject());
  }
}

namespace {

// With the game held still, a keyboard or a controller alone must be able to go on.
bool GoOnPressed() {
  const Input& in = Engine::Current().input();
  return in.GetButtonDown("Space") || in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter") ||
         in.PadButtonDown("a");
}

}  // namespace

void Dito_Tutorial::Update() {
  if (done_) return;
  if (!TutoWeapon) {
    if (GoOnPressed()) Press();
    return;
  }
  // These keys answer only the second finger; the first one shows without stopping time, so Space
  // or Enter must not count as its press.
  if (GameObject* d = Dito2.Get(); d && d->ActiveSelf() && GoOnPressed()) {
    PressWeapon2();
    return;
  }
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // With SecondaArma 3, intSaveTutoWeapon 0 and Disattive true, Dito1 appears and Disattive turns
  // false. The next frame fails the test, so a finger that PressWeapon has hidden does not come
  // back.
  if (gm->SecondaArma > 0 && gm->intSaveTutoWeapon <= 0 && Disattive) {
    if (GameObject* d = Dito1.Get()) d->SetActive(true);
    Disattive = false;
  }
}

// Reads the objects' live active flags, so a map hint counts only if one of its fingers is
// assigned and active; Start does not touch them on that path.
bool Dito_Tutorial::FingerShown() const {
  if (done_) return false;
  const GameObject* one = Dito1.Get();
  const GameObject* two = Dito2.Get();
  return (one && one->ActiveSelf()) || (two && two->ActiveSelf());
}

void Dito_Tutorial::Press() {
  if (done_) return;
  done_ = true;
  // Time goes on first: the map holds the game still while it is open, and a hint that let
  // it go on after the map opened would leave the game running under the map.
  Time::SetTimeScale(1);
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::TutoDitoMappa, 1);
  if (GameObject* map = Map.Get()) PersistentCall(map, "MapEnabled").Invoke();
  Destroy(&gameObject());
}

// An animator on scaled time does not advance at time scale 0, so the weapon button's is moved to
// unscaled time. A missing HUD or animator is skipped.
void Dito_Tutorial::UnscaledWeaponButton() {
  UI_script* ui = Ui.Get();
  if (Animator* a = ui ? ui->AnimButtWeapon.Get() : nullptr)
    a->updateMode = AnimatorUpdateMode::Unscaled;
}

void Dito_Tutorial::PressWeapon() {
  if (done_) return;
  if (UI_script* ui = Ui.Get()) ui->Weapon1();
  if (GameObject* d = Dito1.Get()) d->SetActive(false);
  if (GameObject* d = Dito2.Get()) d->SetActive(true);
  UnscaledWeaponButton();  // the panel opens while the game stands still
  Time::SetTimeScale(0);
}

void Dito_Tutorial::PressWeapon2() {
  if (done_) return;
  done_ = true;
  UnscaledWeaponButton();
  Time::SetTimeScale(1);
  // Ui and Manager are still read after this call, so the component has to outlive it until the
  // method returns.
  Destroy(&gameObject());
  if (UI_script* ui = Ui.Get()) ui->Weapon2();
  if (GameManager* gm = Manager.Get()) gm->TutoArma();
}

}  // namespace hb
