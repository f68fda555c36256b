#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Caricamento;
class Collider2D;

/// A checkpoint: the first time the player walks into it, it switches its zone off and flashes
/// the HUD's loading image. The player takes the spawn point from its tag ("CeckPoint").
class CeckPointScript : public Component {
 public:
  static void Describe(ComponentInfo<CeckPointScript>& info);

  /// The HUD's loading image; found in the scene at start when the data leaves it empty.
  Handle<Caricamento> ImmagineCaricamento;
  /// The checkpoint's own zone; its own collider when the data leaves it empty.
  Handle<Collider2D> Coll;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace hb
