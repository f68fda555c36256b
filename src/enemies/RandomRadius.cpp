/*
 * While switched on and given a template, creates one unrotated copy per frame at a random disc
 * point scaled by radius; the component's own position plays no part.
 */
#include "enemies/RandomRadius.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/ComponentInfo.hpp"
#include "engine/time/Random.hpp"

namespace hb {

void RandomRadius::Describe(ComponentInfo<RandomRadius>& info) {
  info.field("Prefabs", &RandomRadius::Prefabs)
      .field("radius", &RandomRadius::radius)
      .field("Instanza", &RandomRadius::Instanza);
}

void RandomRadius::Update() {
  if (!Instanza || Prefabs.Empty()) return;
  Vec2 p = Random::InsideUnitCircle() * radius;
  Instantiate(Prefabs.name, Vec3{p.x, p.y, 0}, 0.0f);
}

}  // namespace hb
