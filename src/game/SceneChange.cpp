#include "game/SceneChange.hpp"

#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/GameManager.hpp"
#include "game/LoadingBar.hpp"
#include "game/names/TemplateNames.hpp"

namespace hb {

void SceneChange::To(GameManager& gm, std::string scene) {
  gm.SalvaLivelli();
  gm.Instantiate(TemplateNames::LoadingBar);
  if (LoadingBar* bar = gm.FindObjectOfType<LoadingBar>())
    bar->LoadScene(std::move(scene));
  else
    Engine::Current().scenes().LoadSceneAsync(scene);
}

}  // namespace hb
