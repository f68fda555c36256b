#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Image;

/// The HUD's small loading image: shown while Loading is set, and for a few seconds after the
/// player passes a checkpoint.
class Caricamento : public Component {
 public:
  static void Describe(ComponentInfo<Caricamento>& info);

  /// Show the image (set per object; nothing raises it while playing).
  bool Loading = false;
  /// Raised by a checkpoint: show the image for TempoDiCaricamentoCeckpoint seconds.
  bool LoadingCeckpoint = false;
  /// The image, found on the same object at start.
  Handle<Image> ImGCaricamnto;
  /// Seconds the image stays after a checkpoint.
  float TempoDiCaricamentoCeckpoint = 2.0f;

  void Start() override;
  void Update() override;
  /// Lowers both flags, which hides the image in the next frame.
  void Stop();
};

}  // namespace hb
