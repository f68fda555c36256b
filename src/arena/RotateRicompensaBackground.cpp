/*
 * Adds the step to the image's local angle each frame, with no frame time involved, so the turning
 * speed follows the frame rate.
 */
#include "arena/RotateRicompensaBackground.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/ui/Image.hpp"

namespace hb {

void RotateRicompensaBackground::Describe(ComponentInfo<RotateRicompensaBackground>& info) {
  info.field("Imagine", &RotateRicompensaBackground::Imagine)
      .field("VelocitadiRotazione", &RotateRicompensaBackground::VelocitadiRotazione);
}

void RotateRicompensaBackground::Update() {
  if (Image* i = Imagine.Get()) {
    Transform& t = i->gameObject().transform();
    // The remainder keeps the angle within one turn: 359.5 plus 1 gives 0.5.
    t.SetLocalRotation(std::fmod(t.LocalRotation() + VelocitadiRotazione, 360.0f));
  }
}

}  // namespace hb
