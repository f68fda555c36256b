#pragma once
#include <vector>

#include "engine/render/AnimCondition.hpp"

namespace hb {

/// A switch from one state (or any) to another once all its conditions hold and, with an exit
/// time, the source state has played that far.
struct AnimTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  /// Lets a transition from any state fire while already in its target (restarting it).
  bool canTransitionToSelf = false;
};

}  // namespace hb
