/*
 * The player's touch adds a share to the Fill value of the UI script, has that script save its
 * counter, plays a sound and removes the object. Start finds the scene objects first, and the
 * trigger handler reaches them through the stored handles.
 */
#include "pickups/ExtraLifeScript.hpp"

#include "audio/SoundManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "ui/UI_script.hpp"

namespace hb {

void ExtraLifeScript::Describe(ComponentInfo<ExtraLifeScript>& info) {
  info.field("VitaDaRicaricare", &ExtraLifeScript::VitaDaRicaricare)
      .field("Manager", &ExtraLifeScript::Manager)
      .field("SManager", &ExtraLifeScript::SManager)
      .field("UI", &ExtraLifeScript::UI);
}

void ExtraLifeScript::Start() {
  Manager = FindObjectOfType<GameManager>();
  SManager = FindObjectOfType<SoundManager>();
  UI = FindObjectOfType<UI_script>();
}

void ExtraLifeScript::OnTriggerEnter(Collider2D& other) {
  if (gone_ || !other.gameObject().CompareTag(Tags::Player)) return;
  gone_ = true;
  if (UI_script* ui = UI.Get()) {
    // With the default of 0.25, four fragments add 1.0 to Fill.
    ui->Fill += VitaDaRicaricare;
    ui->SalvaExtraCounter();
  }
  if (SoundManager* sm = SManager.Get()) sm->SoundExtraLife();
  Destroy(&gameObject());
}

}  // namespace hb
