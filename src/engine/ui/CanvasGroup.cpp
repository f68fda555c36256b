/*
 * Registers the group's three settings by name, so that component data can address them.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void CanvasGroup::Describe(ComponentInfo<CanvasGroup>& info) {
  info.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace hb
