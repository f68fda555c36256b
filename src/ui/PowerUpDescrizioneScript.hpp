#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class DialogueManager;
class Text;

/// A power-up's description in a shop, in the game's language. The object sets the flag of the
/// power-up it describes; when several are set, the last in the order below wins.
class PowerUpDescrizioneScript final : public Component {
 public:
  static void Describe(ComponentInfo<PowerUpDescrizioneScript>& info);

  /// The label it writes (its own, found at start when left empty).
  Handle<Text> Testo;
  bool Drone = false, Batteria = false, Cuore = false, scudo = false, EMP = false,
       Extralife = false, ModuloRicarica = false;
  /// Found at start.
  Handle<DialogueManager> DManager;

  void Start() override;
  void Update() override;
};

}  // namespace hb
