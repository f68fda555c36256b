#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vec2.hpp"

class b2Fixture;
class b2Body;

namespace hb {

template <class T>
class ComponentInfo;
class Rigidbody2D;

/// A collider: trigger or solid, with an offset, following the transform's scale (a blast that
/// grows grows its trigger). Disabled (or on a hidden object) it has no physical response and
/// sends no begin or stay, but contacts it already had still end when the overlap really ends.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;

  /// The body this collider is attached to (its own object's or an ancestor's), if any.
  Rigidbody2D* AttachedRigidbody() const;
  /// Whether a world point lies inside the collider.
  bool OverlapPoint(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  enum class Shape { Box, Circle, Polygon };
  virtual Shape GetShape() const = 0;
  /// Shape points in the collider's own space (before offset and transform): the box corners or
  /// the polygon points; for a circle, (radius, 0).
  virtual std::vector<Vec2> LocalPoints() const = 0;

  // Kept by the physics world.
  std::vector<b2Fixture*> fixtures;
  b2Body* ownBody = nullptr;  // a static body made for a collider with no Rigidbody2D
  Rigidbody2D* boundBody = nullptr;
  uint64_t builtVersion = ~0ull;
  bool registered = false;
};

}  // namespace hb
