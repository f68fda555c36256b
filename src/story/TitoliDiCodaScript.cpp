/*
 * Finds the scene's GameManager at start and, when MenuButton is called, asks it to change to the
 * menu scene.
 */
#include "story/TitoliDiCodaScript.hpp"

#include <string>

#include "engine/data/ComponentInfo.hpp"
#include "game/GameManager.hpp"
#include "game/names/SceneNames.hpp"

namespace hb {

void TitoliDiCodaScript::Describe(ComponentInfo<TitoliDiCodaScript>& info) {
  // MenuButton is described as an operation beside the field, which lets it be called by name;
  // that name has to stay in step with whatever refers to it.
  info.field("Manager", &TitoliDiCodaScript::Manager)
      .op("MenuButton", &TitoliDiCodaScript::MenuButton);
}

void TitoliDiCodaScript::Start() {
  Manager = FindObjectOfType<GameManager>();
}

void TitoliDiCodaScript::MenuButton() {
  // The change of scene goes through the manager alone, so without one the call does nothing.
  if (GameManager* gm = Manager.Get()) gm->CambiaScena(std::string(SceneNames::Menu));
}

}  // namespace hb
