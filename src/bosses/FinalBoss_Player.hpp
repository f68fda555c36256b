#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class Animator;

/// The pilot who walks to the escape ship at the end of the final fight: on reaching the ship
/// he vanishes and the ship takes off.
class FinalBoss_Player : public Component {
 public:
  static void Describe(ComponentInfo<FinalBoss_Player>& info);

  Handle<Animator> shipAnim;

  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace hb
