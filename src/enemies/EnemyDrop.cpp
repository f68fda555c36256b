#include "enemies/EnemyDrop.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/time/Random.hpp"
#include "game/names/TemplateNames.hpp"
#include "player/PlayerMove.hpp"

namespace hb {

void EnemyDrop::Drop(Component& relay, bool blood) {
  const Transform& t = relay.transform();
  const Vec3 at = t.Position();
  if (blood) relay.Instantiate(TemplateNames::Blood, at, t.Rotation());
  const PlayerMove* player = relay.FindObjectOfType<PlayerMove>();
  // A hurt player gets a heart half the time; at full health it is always a coin.
  const int r = player && player->Health < player->VitaMassima ? Random::Range(0, 2) : 1;
  // One unit away, the way a random point in the unit circle, scaled by the position, points.
  const Vec2 u = Random::InsideUnitCircle();
  const Vec2 product{u.x * at.x, u.y * at.y};
  const Vec2 offset = product.Magnitude() < 0.00001f ? Vec2{} : product.Normalized();
  relay.Instantiate(r == 0 ? TemplateNames::Cuore : TemplateNames::Coin,
                    {at.x + offset.x, at.y + offset.y, at.z}, 0.0f);
}

}  // namespace hb
