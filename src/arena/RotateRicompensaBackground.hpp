#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Image;

/// The rays behind a reward's picture: they turn a fixed step every frame, so they keep
/// spinning while a shield reward holds the game still.
class RotateRicompensaBackground : public Component {
 public:
  static void Describe(ComponentInfo<RotateRicompensaBackground>& info);

  /// The image that turns.
  Handle<Image> Imagine;
  /// Degrees turned each frame in the screen plane.
  float VelocitadiRotazione = 1.0f;

  void Update() override;
};

}  // namespace hb
