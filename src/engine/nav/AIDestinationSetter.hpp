#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/nav/AIPath.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class GameObject;

/// Keeps an agent's destination on a target object: every frame, and just before each of the
/// agent's searches, the destination becomes the target's position (when both are there). At
/// its start it takes the object tagged `playerTag` as `Player`, and follows it when
/// `SeguiPlayer` is set.
class AIDestinationSetter final : public Component {
 public:
  static void Describe(ComponentInfo<AIDestinationSetter>& info);

  /// The object whose position is the destination.
  Handle<GameObject> target;
  /// The agent to steer; the one on the same object when not set.
  Handle<AIPath> ai;
  /// The object tagged playerTag, found at the start.
  Handle<GameObject> Player;
  /// Follow the player: the start makes `target` the player.
  bool SeguiPlayer = false;
  /// The tag the player is found by.
  std::string playerTag = "PlayerHit";

  /// Writes the target's position into the agent's destination.
  void Apply();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Hook();
  void Unhook();

  Handle<AIPath> hooked_;  // the agent our search hook sits on
  AIPath::HookId hookId_ = 0;
};

}  // namespace hb
