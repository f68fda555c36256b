#pragma once
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// A hit flash: the sprite turns white for `duration` seconds. A new flash restarts the white
/// phase instead of stacking.
class SimpleFlash : public Component {
 public:
  static void Describe(ComponentInfo<SimpleFlash>& info);

  SpriteMaterial flashMaterial = SpriteMaterial::FlashWhite;
  float duration = 0.1f;
  Handle<SpriteRenderer> spriteRenderer;
  SpriteMaterial originalMaterial = SpriteMaterial::Normal;

  void Start() override;
  void Flash();
  bool Flashing() const;

 private:
  Sequence FlashRoutine();
  uint64_t flashRoutine_ = 0;
};

}  // namespace hb
