#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;

/// The layout panel's sound: its opening animation calls EventSound.
class SelectJoypadAnimatoreEvent : public Component {
 public:
  static void Describe(ComponentInfo<SelectJoypadAnimatoreEvent>& info);

  Handle<AudioSource> Sources;
  AudioClip* Clip = nullptr;

  void EventSound();
};

}  // namespace hb
