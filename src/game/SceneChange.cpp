/*
 * Refuses a scene change while another is loading; otherwise saves the stars and passes the scene
 * name to the loading screen, or straight to the scene manager.
 */
#include "game/SceneChange.hpp"

#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/GameManager.hpp"
#include "game/LoadingBar.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void SceneChange::To(GameManager& gm, std::string scene) {
  SceneManager& scenes = Engine::Current().scenes();
  if (scenes.Busy()) {
    // One change at a time: a second loading screen would start a second load.
    Log::Warn("scene change to \"", scene, "\" ignored: \"", scenes.BusyWith(),
              "\" is already loading");
    return;
  }
  // Reached only past the busy check, so a refused change neither saves nor places a screen.
  gm.SalvaLivelli();
  GameObject* screen = gm.Instantiate(TemplateNames::LoadingBar);
  LoadingBar* bar = screen ? screen->GetComponent<LoadingBar>() : nullptr;
  if (bar)
    bar->LoadScene(std::move(scene));
  else
    scenes.LoadSceneAsync(scene);
}

}  // namespace hb
