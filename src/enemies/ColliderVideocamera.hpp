#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class VideoCameraScript;

/// A security camera's view cone: tells its camera whether the player stands inside.
class ColliderVideocamera : public Component {
 public:
  static void Describe(ComponentInfo<ColliderVideocamera>& info);

  Handle<VideoCameraScript> Camera;

  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
};

}  // namespace hb
