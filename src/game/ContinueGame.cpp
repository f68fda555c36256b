/*
 * Works out the saved floor's scene and leaves the running scene for it, through SavedSystem when
 * no floor is named and one exists, otherwise through GameManager.
 */
#include "game/ContinueGame.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/store/Store.hpp"
#include "game/GameManager.hpp"
#include "game/SavedSystem.hpp"
#include "game/StoreKeyTable.hpp"
#include "game/names/StoreKeys.hpp"

namespace hb {

std::optional<std::string> ContinueGame::SavedFloor(const Store& store) {
  int n = store.GetInt(StoreKeys::Salvataggio);
  // 7 gives "Level7"; 0 and 11 give none.
  if (n < 1 || n > 10) return std::nullopt;  // a save outside the story floors loads nothing
  return "Level" + std::to_string(n);
}

bool ContinueGame::Press(Scene& scene, const std::string& floor, std::string& error) {
  GameManager* gm = scene.FindObjectOfType<GameManager>();
  if (!gm) {
    error = "scene \"" + scene.Name() + "\" has no GameManager to leave it with";
    return false;
  }
  SavedSystem* saves = scene.FindObjectOfType<SavedSystem>();
  // A named floor skips SavedSystem even when the scene has one, because StarLoadMenu takes no
  // floor.
  if (floor.empty() && saves) {
    saves->StarLoadMenu();
    return true;
  }
  // Written before the scene change is requested, so the next scene can find it.
  StoreKeyTable(Engine::Current().store()).Write(StoreKeys::Attivo, 1);
  gm->CambiaScena(floor.empty() ? *SavedFloor(Engine::Current().store()) : floor);
  return true;
}

}  // namespace hb
