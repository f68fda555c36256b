#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class DialogueManager;

/// A zone where the player thinks aloud once: walking in starts his lines about equipping
/// himself (`Equipaggiati`) or about the greenhouse (`Serra`), and the zone goes.
class Dialogo_Collider : public Component {
 public:
  static void Describe(ComponentInfo<Dialogo_Collider>& info);

  Handle<DialogueManager> DManager;  ///< the scene's dialogue manager, found at start
  bool Equipaggiati = false;         ///< this zone starts the lines about equipping himself
  bool Serra = false;                ///< this zone starts the lines about the greenhouse

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  void Say(const char* routine);
};

}  // namespace hb
