/*
 * Keeps the highlight hidden until Selected shows it along with the bonus amount held by the
 * level-end screen.
 */
#include "game/EndLevelRaddoppiaText.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"
#include "game/EndLevelScript.hpp"

namespace hb {

void EndLevelRaddoppiaText::Describe(ComponentInfo<EndLevelRaddoppiaText>& info) {
  info.field("Texto", &EndLevelRaddoppiaText::Texto)
      .field("endscript", &EndLevelRaddoppiaText::endscript)
      .field("ButtonActive", &EndLevelRaddoppiaText::ButtonActive)
      .op("Selected", &EndLevelRaddoppiaText::Selected);
}

void EndLevelRaddoppiaText::Start() {
  // Replaces any endscript set in the data, while Texto and ButtonActive come from the data alone.
  endscript = FindObjectOfType<EndLevelScript>();
  if (GameObject* b = ButtonActive.Get()) b->SetActive(false);
}

void EndLevelRaddoppiaText::Selected() {
  if (GameObject* b = ButtonActive.Get()) b->SetActive(true);
  Text* t = Texto.Get();
  EndLevelScript* end = endscript.Get();
  // The amount is read at this moment, so a later change of raddoppio shows only after another
  // Selected.
  if (t && end) t->SetText("+" + std::to_string(end->raddoppio));
}

}  // namespace hb
