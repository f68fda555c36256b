#include "story/PlayerDialogue.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Text.hpp"

namespace hb {

void PlayerDialogue::Describe(ComponentInfo<PlayerDialogue>& info) {
  info.field("DialogueTxt", &PlayerDialogue::DialogueTxt);
}

}  // namespace hb
