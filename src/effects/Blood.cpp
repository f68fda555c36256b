/*
 * Picks a sprite for the decal at start and schedules its own removal, which happens even if no
 * renderer or sprite is found.
 */
#include "effects/Blood.hpp"

#include <algorithm>

#include "engine/data/ComponentInfo.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Random.hpp"

namespace hb {

void Blood::Describe(ComponentInfo<Blood>& info) {
  info.field("Bloods", &Blood::Bloods).field("Render", &Blood::Render);
}

void Blood::Start() {
  if (!Render) Render = GetComponent<SpriteRenderer>();
  // Seven sprites give 5 looks and three give 3; with none the renderer keeps its sprite.
  int looks = static_cast<int>(std::min<size_t>(Bloods.size(), 5));
  if (SpriteRenderer* r = Render.Get(); r && looks > 0)
    r->sprite = Bloods[static_cast<size_t>(Random::Range(0, looks))];
  Destroy(&gameObject(), 8.0f);
}

}  // namespace hb
