#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace hb {

template <class T>
class ComponentInfo;
class AIPath;
class Animator;

/// Turns any path agent's look the way it walks and runs its walk animation while it moves.
class NavMeshPat : public Component {
 public:
  static void Describe(ComponentInfo<NavMeshPat>& info);

  Handle<AIPath> aiPath;
  Handle<Animator> anim;

  void Update() override;
};

}  // namespace hb
