#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Affine2.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/physics/ShapeKey.hpp"

class b2Fixture;
class b2Body;

namespace hb {

template <class T>
class ComponentInfo;
class Rigidbody2D;
class PhysicsWorld;

/// A collider: trigger or solid, with an offset, following the transform's scale (a blast that
/// grows grows its trigger). Disabled (or on a hidden object) it has no physical response and
/// sends no begin or stay, but contacts it already had still end when the overlap really ends.
/// It hangs on the Rigidbody2D of its own object or of the nearest ancestor with one; without
/// any it gets a static body of its own that follows its transform.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;

  /// The body this collider is attached to (its own object's or an ancestor's), if any.
  Rigidbody2D* AttachedRigidbody() const;
  /// Whether a world point lies inside the collider, as placed right now. A disabled collider
  /// or one on a hidden object contains nothing.
  bool OverlapPoint(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  enum class Shape { Box, Circle, Polygon };
  virtual Shape GetShape() const = 0;
  /// Shape points in the collider's own space (before offset and transform): the box corners or
  /// the polygon points; for a circle, (radius, 0).
  virtual std::vector<Vec2> LocalPoints() const = 0;
  /// Appends the numbers that decide the shape (size, radius or points), so the physics world
  /// can see an edit without building anything.
  virtual void AppendShapeKey(std::vector<float>& out) const;
  /// The outline as convex pieces in the collider's own space (offset not applied); empty for
  /// a circle.
  virtual const std::vector<std::vector<Vec2>>& ConvexPieces() const;

 private:
  // Kept by the physics world and its helpers; nothing else reads or writes them.
  friend class PhysicsWorld;
  friend class BodySync;
  friend class FixtureSync;
  friend class ContactFilter;
  friend class ContactTracker;
  friend class ProjectileSweep;
  friend class NearestRayHit;
  friend class Liveness;
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;  // a static body made for a collider with no Rigidbody2D
  Rigidbody2D* boundBody_ = nullptr;
  uint64_t builtVersion_ = ~0ull;  // the transform's ChainVersion when the fixtures were checked
  bool registered_ = false;
  PhysicsWorld* world_ = nullptr;  // the world it is registered with (cleared when that goes)
  uint32_t physicsId_ = 0;         // registration order: fixes the order of contact events
  uint32_t slot_ = 0;              // index in the world's list
  b2Body* fixtureBody_ = nullptr;  // the body the fixtures hang on
  const void* bodyKey_ = nullptr;  // colliders with one key never touch (one body or object)
  bool stepLive_ = false;          // takes part in contacts this step (cached for the step)
  bool builtTrigger_ = false;      // isTrigger as the fixtures know it
  int builtLayer_ = -1;            // the object's layer as the fixtures know it
  bool needsAttach_ = true;        // find the body again before the next step
  bool needsRebuild_ = true;       // rebuild the fixtures before the next step
  uint64_t chainSignature_ = 0;    // the parent chain when the body was found
  Affine2 builtPlacement_;         // collider-to-body map the fixtures were built with
  ShapeKey builtShape_;            // shape key and offset the fixtures were built with
  /// The other sides of its contacts in progress (ended at once when it is removed).
  struct Partner {
    Collider2D* other;
    bool trigger;
  };
  std::vector<Partner> partners_;

 protected:
  /// Cached corners for the base implementation of ConvexPieces.
  mutable std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace hb
