/*
 * Registers the Marka flag by name; the component has no behaviour.
 */
#include "ui/ObjectivePosition.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void ObjectivePosition::Describe(ComponentInfo<ObjectivePosition>& info) {
  info.field("Marka", &ObjectivePosition::Marka);
}

}  // namespace hb
