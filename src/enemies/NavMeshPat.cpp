/*
 * The agent's desired velocity picks the facing, 1 from 0.01 upward on x and otherwise -1, while
 * its actual velocity, also on x alone, switches the walk animation.
 */
#include "enemies/NavMeshPat.hpp"

#include "enemies/common/EnemyLife.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/render/Animator.hpp"

namespace hb {

void NavMeshPat::Describe(ComponentInfo<NavMeshPat>& info) {
  info.field("aiPath", &NavMeshPat::aiPath).field("anim", &NavMeshPat::anim);
}

void NavMeshPat::Update() {
  AIPath* agent = aiPath.Get();
  Animator* a = anim.Get();
  if (!agent || !a) return;
  EnemyLife::FaceLook(*a, agent->desiredVelocity().x >= 0.01f ? 1.0f : -1.0f);
  a->SetBool("run", agent->velocity().x != 0);
}

}  // namespace hb
