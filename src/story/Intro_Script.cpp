/*
 * Counts Timer down by frame time, then destroys its object and asks the GameManager for the menu
 * scene.
 */
#include "story/Intro_Script.hpp"

#include <string>

#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Time.hpp"
#include "game/GameManager.hpp"
#include "game/names/SceneNames.hpp"

namespace hb {

void Intro_Script::Describe(ComponentInfo<Intro_Script>& info) {
  info.field("Timer", &Intro_Script::Timer);
}

void Intro_Script::Start() {
  manager_ = FindObjectOfType<GameManager>();
}

void Intro_Script::Update() {
  Timer -= Time::deltaTime();
  if (Timer > 0) return;
  // The object goes even if no GameManager was found; then no scene change follows.
  Destroy(&gameObject());
  if (GameManager* gm = manager_.Get()) gm->CambiaScena(std::string(SceneNames::Menu));
}

}  // namespace hb
