#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AudioSource;

/// A relay with two removal frames, of which the flag says which one counts, and a blast sound.
class AnimationDestroy : public Component {
 public:
  static void Describe(ComponentInfo<AnimationDestroy>& info);

  bool Desxt1 = false;
  Handle<AudioSource> SoundExplosion;

  void Start() override;
  void dex();
  void Dext2();
  void ExplosionSound();
};

}  // namespace hb
