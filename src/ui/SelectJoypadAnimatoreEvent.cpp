/*
 * Plays one clip through one audio source each time EventSound is called.
 */
#include "ui/SelectJoypadAnimatoreEvent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/ComponentInfo.hpp"

namespace hb {

void SelectJoypadAnimatoreEvent::Describe(ComponentInfo<SelectJoypadAnimatoreEvent>& info) {
  info.field("Sources", &SelectJoypadAnimatoreEvent::Sources)
      .field("Clip", &SelectJoypadAnimatoreEvent::Clip)
      .op("EventSound", &SelectJoypadAnimatoreEvent::EventSound);
}

void SelectJoypadAnimatoreEvent::EventSound() {
  AudioSource* s = Sources.Get();
  // With either one unset nothing happens, and the source keeps the clip it had.
  if (!s || !Clip) return;
  s->clip = Clip;
  s->Play();
}

}  // namespace hb
