#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// A healing station: every visit restores hearts; it stays for the next one.
class Health_Recharge : public Component {
 public:
  static void Describe(ComponentInfo<Health_Recharge>& info);

  int VitaDaRicaricare = 1;
  Handle<PlayerMove> PlayerScript;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace hb
