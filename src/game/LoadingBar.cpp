#include "game/LoadingBar.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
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
  Fill();
}

void LoadingBar::Fill() {
  if (Image* r = Barradestra.Get()) r->SetFillAmount(TempoDiCaricamento);
  if (Image* l = Barrasinistra.Get()) l->SetFillAmount(TempoDiCaricamento);
}

void LoadingBar::LoadScene(std::string SceneId) {
  StartSequence(Loading(std::move(SceneId)));
}

Sequence LoadingBar::Loading(std::string scene) {
  auto load = Engine::Current().scenes().LoadSceneAsync(scene);
  if (!load) {
    // Another scene is on its way already (the engine said so in the log): this screen is
    // not needed.
    Destroy(&gameObject());
    co_return;
  }
  while (!load->done && !load->failed) {
    TempoDiCaricamento = load->progress / 0.9f;
    Fill();  // the last frame before the switch shows the full bars
    co_await NextFrame();
  }
  if (load->failed) {
    // The running scene goes on as it was, without the loading screen.
    TempoDiCaricamento = 0;
    Destroy(&gameObject());
  }
}

}  // namespace hb
