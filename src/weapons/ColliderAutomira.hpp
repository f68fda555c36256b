#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class PlayerMove;

/// A trigger zone carried with the player that holds the aim-assist lock while an enemy is
/// inside it.
class ColliderAutomira : public Component {
 public:
  static void Describe(ComponentInfo<ColliderAutomira>& info);

  Handle<PlayerMove> playerScript;
  bool triggered = false;
  Handle<GameObject> other;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider2D& c) override;
  void OnTriggerExit(Collider2D& c) override;

  int EnemiesInside() const { return static_cast<int>(inside_.size()); }

 private:
  std::vector<Handle<GameObject>> inside_;  // enemies in the zone now
};

}  // namespace hb
