/*
 * At start, places the layout panel if a game manager exists, no layout has been stored yet and no
 * such panel is already open.
 */
#include "ui/FirstLayoutChoice.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "game/GameManager.hpp"
#include "game/names/TemplateNames.hpp"
#include "ui/Menu_SelectJoypadJoypad.hpp"

namespace hb {

void FirstLayoutChoice::Describe(ComponentInfo<FirstLayoutChoice>&) {}

void FirstLayoutChoice::Start() {
  GameManager* gm = FindObjectOfType<GameManager>();
  if (!gm || gm->SelectJoypad != 0 || FindObjectOfType<Menu_SelectJoypadJoypad>()) return;
  Instantiate(TemplateNames::SelectJoypad);
}

}  // namespace hb
