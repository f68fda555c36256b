#include "game/LoadingBar.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Image.hpp"

namespace hb {

void LoadingBar::Describe(ComponentInfo<LoadingBar>& info) {
  info.field("LoadingScreen", &LoadingBar::LoadingScreen)
      .field("Barradestra", &LoadingBar::Barradestra)
      .field("Barrasinistra", &LoadingBar::Barrasinistra)
      .field("TempoDiCaricamento", &LoadingBar::TempoDiCaricamento)
      .op("LoadScene", &LoadingBar::LoadScene);
}

void LoadingBar::Update() {
  if (Image* r = Barradestra.Get()) r->SetFillAmount(TempoDiCaricamento);
  if (Image* l = Barrasinistra.Get()) l->SetFillAmount(TempoDiCaricamento);
}

void LoadingBar::LoadScene(std::string SceneId) {
  StartSequence(Loading(std::move(SceneId)));
}

Sequence LoadingBar::Loading(std::string scene) {
  auto load = Engine::Current().scenes().LoadSceneAsync(scene);
  if (!load) load = Engine::Current().scenes().Pending();  // a load already under way
  while (load && !load->done && !load->failed) {
    TempoDiCaricamento = load->progress / 0.9f;
    co_await NextFrame();
  }
  if (load && load->failed) TempoDiCaricamento = 0;  // the running scene stays playable
}

}  // namespace hb
