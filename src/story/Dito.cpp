/*
 * Destroys its own object at the start if a GameManager exists with SelectJoypad at most 2.
 */
#include "story/Dito.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "game/GameManager.hpp"

namespace hb {

void Dito::Describe(ComponentInfo<Dito>&) {}

void Dito::Start() {
  GameManager* gm = FindObjectOfType<GameManager>();
  if (gm && gm->SelectJoypad <= 2) Destroy(&gameObject());
}

}  // namespace hb
