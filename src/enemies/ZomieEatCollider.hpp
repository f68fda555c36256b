#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Ai_Zombie;

/// The wake-up zone around a dormant zombie: the player walking in wakes it, once.
class ZomieEatCollider : public Component {
 public:
  static void Describe(ComponentInfo<ZomieEatCollider>& info);

  Handle<Ai_Zombie> ZombieScript;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  void RemoveZone();
  bool woken_ = false;
};

}  // namespace hb
