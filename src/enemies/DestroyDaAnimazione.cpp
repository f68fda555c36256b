/*
 * Publishes Dext as a named operation that destroys the whole game object, not just this
 * component.
 */
#include "enemies/DestroyDaAnimazione.hpp"

#include "engine/data/ComponentInfo.hpp"

namespace hb {

void DestroyDaAnimazione::Describe(ComponentInfo<DestroyDaAnimazione>& info) {
  info.op("Dext", &DestroyDaAnimazione::Dext);
}

void DestroyDaAnimazione::Dext() {
  Destroy(&gameObject());
}

}  // namespace hb
