#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// A full shield that comes down on the player (after every fifth death): it follows him while
/// its light plays out, then goes.
class ShieldGift : public Component {
 public:
  static void Describe(ComponentInfo<ShieldGift>& info);

  float strength = 100.0f;
  float lifetime = 1.5f;

  void Start() override;
  void LateUpdate() override;

 private:
  Handle<PlayerMove> player_;
};

}  // namespace hb
