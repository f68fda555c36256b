/*
 * Fills a popup's label once in Start, so Show has to be called before then to have an effect.
 */
#include "story/MessaggioScript.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "game/GameManager.hpp"

namespace hb {

void MessaggioScript::Describe(ComponentInfo<MessaggioScript>& info) {
  info.field("Manager", &MessaggioScript::Manager).field("Testo", &MessaggioScript::Testo);
}

void MessaggioScript::Start() {
  Manager = FindObjectOfType<GameManager>();
  GameManager* gm = Manager.Get();
  Text* t = Testo.Get();
  if (!t) return;
  // This tests whether a text was given, not its content, so an empty one still wins.
  if (text_)
    t->SetText(*text_);
  else if (gm)
    t->SetText(gm->Messagge);
}

}  // namespace hb
