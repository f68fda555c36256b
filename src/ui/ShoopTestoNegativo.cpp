/*
 * Destroys the object Messaggio gives, or its own object when the handle gives none, as soon as
 * dext is called.
 */
#include "ui/ShoopTestoNegativo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void ShoopTestoNegativo::Describe(ComponentInfo<ShoopTestoNegativo>& info) {
  info.field("Messaggio", &ShoopTestoNegativo::Messaggio).op("dext", &ShoopTestoNegativo::dext);
}

void ShoopTestoNegativo::dext() {
  GameObject* o = Messaggio.Get();
  Destroy(o ? o : &gameObject());
}

}  // namespace hb
