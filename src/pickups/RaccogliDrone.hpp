#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameManager;

/// The drone found in a level: the player walking over it without a drone of his own gets one,
/// with a full battery, and the gun shop offers drones from then on. With a drone already his,
/// the pickup stays where it is.
class RaccogliDrone : public Component {
 public:
  static void Describe(ComponentInfo<RaccogliDrone>& info);

  Handle<GameManager> Manager;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  bool taken_ = false;
};

}  // namespace hb
