/*
 * Trims the shop's shelf once on creation, by the finds recorded in the game manager, then copies
 * the HUD's coin count to the screen every frame. Awake must run before the offers start, because
 * it hides and destroys the ones not found.
 */
#include "ui/GunShoopPannel.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void GunShoopPannel::Describe(ComponentInfo<GunShoopPannel>& info) {
  info.field("ArmaSpeciale1", &GunShoopPannel::ArmaSpeciale1)
      .field("ArmaSpeciale2", &GunShoopPannel::ArmaSpeciale2)
      .field("ArmaSpeciale3", &GunShoopPannel::ArmaSpeciale3)
      .field("ArmaSpeciale4", &GunShoopPannel::ArmaSpeciale4)
      .field("ArmaSpeciale5", &GunShoopPannel::ArmaSpeciale5)
      .field("ArmaSpeciale6", &GunShoopPannel::ArmaSpeciale6)
      .field("Drone", &GunShoopPannel::Drone)
      .field("Coin", &GunShoopPannel::Coin)
      .field("Manager", &GunShoopPannel::Manager)
      .field("UI", &GunShoopPannel::UI);
}

void GunShoopPannel::Awake() {
  Manager = FindObjectOfType<GameManager>();
  UI = FindObjectOfType<UI_script>();
  const GameManager* gm = Manager.Get();
  // Without a manager, or in an arena, nothing is removed and the whole shelf stays.
  if (!gm || gm->InArena) return;
  // Hidden at once, so an offer taken off never starts (and never holds the arena's waves).
  auto remove = [this](std::vector<Handle<GameObject>>& pair) {
    for (Handle<GameObject>& h : pair)
      if (GameObject* o = h.Get()) {
        o->SetActive(false);
        Destroy(o);
      }
  };
  if (gm->SpecialDrone <= 0) remove(Drone);
  const int found[] = {gm->ArmaSpeciale1, gm->ArmaSpeciale2, gm->ArmaSpeciale3, gm->ArmaSpeciale4,
                       gm->ArmaSpeciale5};
  // Same order as found, so one index pairs a count with its offer: ArmaSpeciale3 at 0 makes
  // found[2] 0 and removes every object in that list.
  std::vector<Handle<GameObject>>* offers[] = {&ArmaSpeciale1, &ArmaSpeciale2, &ArmaSpeciale3,
                                               &ArmaSpeciale4, &ArmaSpeciale5};
  for (int i = 0; i < 5; ++i)
    if (found[i] <= 0) remove(*offers[i]);
  // Weapon 20 is everyone's: its offer stays.
}

void GunShoopPannel::Update() {
  // With the text or the HUD gone, the last amount stays on show.
  if (Text* t = Coin.Get())
    if (const UI_script* hud = UI.Get()) t->SetText(std::to_string(hud->NumberCoin));
}

}  // namespace hb
