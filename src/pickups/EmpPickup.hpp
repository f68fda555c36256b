#pragma once
#include "engine/core/Component.hpp"

namespace hb {

template <class T>
class ComponentInfo;

/// An EMP bomb lying in a level: taken when the player holds none, ready on the HUD's button.
class EmpPickup : public Component {
 public:
  static void Describe(ComponentInfo<EmpPickup>& info);
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool taken_ = false;
};

}  // namespace hb
