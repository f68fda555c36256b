/*
 * Opens the level-end screen when the player enters the trigger, using the scene's GameManager to
 * check that a next level is named.
 */
#include "game/LevelExit.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/GameManager.hpp"
#include "game/names/Tags.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void LevelExit::Describe(ComponentInfo<LevelExit>& info) {
  info.field("Manager", &LevelExit::Manager).field("Usata", &LevelExit::Usata);
}

void LevelExit::Start() {
  if (!Manager) Manager = FindObjectOfType<GameManager>();
}

void LevelExit::OnTriggerEnter(Collider2D& other) {
  if (Usata || !other.gameObject().CompareTag(Tags::Player)) return;
  GameManager* gm = Manager.Get();
  if (!gm) return;
  // This check comes before Usata is set, so a refused exit stays unused and warns again at the
  // next entry.
  if (gm->Prossimolivello.empty()) {
    Log::Warn("object \"", gameObject().Path(),
              "\": GameManager.Prossimolivello is empty; this exit leads nowhere");
    return;
  }
  // Marked before the screen is created, so a further contact cannot open a second one.
  Usata = true;
  // The end screen's continue takes the player on to Prossimolivello.
  Instantiate(TemplateNames::EndLevel);
}

}  // namespace hb
