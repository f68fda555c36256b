#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// The zone around a weapon offer or a chest's reward panel: the action button inside it opens
/// the panel, once per visit. Walking out leaves an open panel as its leave button would, so a
/// player without a pointer can always turn it down.
class ArmaAbbandonata final : public Component {
 public:
  static void Describe(ComponentInfo<ArmaAbbandonata>& info);

  /// The offer panel to open.
  Handle<GameObject> pannello;
  /// The panel may be opened; set again each time the player walks out.
  bool Attivapannello = true;
  /// The player's action pulse, copied every frame.
  bool Press = false;
  /// The player controller, found at start.
  Handle<PlayerMove> PlayerScript;

  void Start() override;
  void Update() override;
  void OnTriggerStay(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
};

}  // namespace hb
