/*
 * Swaps a sprite's material for a short time with a timed sequence. The sequence's id in
 * flashRoutine_ links the parts: Flash uses it to cancel a running flash, and Flashing to ask
 * whether one is active.
 */
#include "effects/SimpleFlash.hpp"

#include "engine/core/Scene.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void SimpleFlash::Describe(ComponentInfo<SimpleFlash>& info) {
  info.field("flashMaterial", &SimpleFlash::flashMaterial)
      .field("duration", &SimpleFlash::duration)
      .field("spriteRenderer", &SimpleFlash::spriteRenderer)
      .field("originalMaterial", &SimpleFlash::originalMaterial)
      .op("Flash", &SimpleFlash::Flash);
}

// The original material is read here once, not in Flash, so a restart during a flash cannot save
// the flash material as the original.
void SimpleFlash::Start() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (SpriteRenderer* r = spriteRenderer.Get()) originalMaterial = r->material;
}

void SimpleFlash::Flash() {
  // Stops the old sequence so that its pending restore cannot cut the new flash short.
  if (flashRoutine_) StopSequence(flashRoutine_);
  flashRoutine_ = StartSequence(FlashRoutine());
}

bool SimpleFlash::Flashing() const {
  return flashRoutine_ != 0 && scene().sequences().IsRunning(flashRoutine_);
}

Sequence SimpleFlash::FlashRoutine() {
  if (SpriteRenderer* r = spriteRenderer.Get()) r->material = flashMaterial;
  co_await Wait(duration);
  if (SpriteRenderer* r = spriteRenderer.Get()) r->material = originalMaterial;
  flashRoutine_ = 0;
}

}  // namespace hb
