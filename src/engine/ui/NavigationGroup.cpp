/*
 * Binds each data field name to its member, so a member can be renamed freely while its string
 * must stay as the data spells it.
 */
#include "engine/ui/NavigationGroup.hpp"

#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Button.hpp"

namespace hb {

void NavigationGroup::Describe(ComponentInfo<NavigationGroup>& info) {
  info.field("firstSelected", &NavigationGroup::firstSelected)
      .field("cancel", &NavigationGroup::cancel)
      .field("horizontalAxis", &NavigationGroup::horizontalAxis)
      .field("verticalAxis", &NavigationGroup::verticalAxis)
      .field("submitButton", &NavigationGroup::submitButton)
      .field("cancelButton", &NavigationGroup::cancelButton);
}

}  // namespace hb
