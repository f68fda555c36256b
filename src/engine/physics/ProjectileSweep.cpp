#include "engine/physics/ProjectileSweep.hpp"

#include <algorithm>

#include <box2d/b2_distance.h>

#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMatrix.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeOverlap.hpp"

namespace hb {
namespace {

/// The closest points of two shapes' cores (no skin radius), and the skins' sum.
struct Gap {
  float distance;  // between the cores
  float skins;     // both shapes' radii
  b2Vec2 onOther, onOwn;
};

Gap Measure(const b2Shape& other, const b2Transform& otherXf, const b2Shape& own,
            const b2Transform& ownXf) {
  b2DistanceInput in;
  in.proxyA.Set(&other, 0);
  in.proxyB.Set(&own, 0);
  in.transformA = otherXf;
  in.transformB = ownXf;
  in.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return {out.distance, other.m_radius + own.m_radius, out.pointA, out.pointB};
}

/// How far, as a share of the step's motion, a motion must point into a surface it touches for
/// the surface to hold it.
constexpr float kInto = 1e-3f;

/// Touching as Box2D rates a solid pair: the skins meet (within its slop).
bool Touching(const Gap& g) {
  return g.distance < g.skins + b2_linearSlop;
}

/// The normal from the other side towards the projectile, and the point on the other's skin;
/// false when the cores overlap and there is no side to tell.
bool Contact(const Gap& g, const b2Shape& other, b2Vec2& normal, b2Vec2& point) {
  normal = g.onOwn - g.onOther;
  if (normal.Normalize() <= b2_epsilon) return false;
  point = g.onOther + other.m_radius * normal;
  return true;
}

}  // namespace

float ProjectileSweep::Reach(const b2Body& b) {
  float reach = 0;
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
    const b2Shape& shape = *f->GetShape();
    float r = 0;
    if (shape.GetType() == b2Shape::e_circle) {
      r = static_cast<const b2CircleShape&>(shape).m_p.Length();
    } else if (shape.GetType() == b2Shape::e_polygon) {
      const auto& poly = static_cast<const b2PolygonShape&>(shape);
      for (int i = 0; i < poly.m_count; ++i) r = std::max(r, poly.m_vertices[i].Length());
    } else {
      // Edges and chains: their box at the origin holds them whatever the turn.
      b2Transform identity;
      identity.SetIdentity();
      for (int child = 0; child < shape.GetChildCount(); ++child) {
        b2AABB box;
        shape.ComputeAABB(&box, identity, child);
        r = std::max({r, box.lowerBound.Length(), box.upperBound.Length(),
                      b2Vec2(box.lowerBound.x, box.upperBound.y).Length(),
                      b2Vec2(box.upperBound.x, box.lowerBound.y).Length()});
      }
    }
    reach = std::max(reach, r + shape.m_radius);
  }
  return reach;
}

bool ProjectileSweep::Swept(const Rigidbody2D& rb) {
  return rb.projectile && rb.bodyType == BodyType::Dynamic;
}

void ProjectileSweep::Step(const std::vector<Rigidbody2D*>& bodies, SweepGrid& grid, float dt) {
  touches_.clear();
  for (size_t i = 0; i < bodies.size(); ++i) {
    Rigidbody2D* rb = bodies[i];
    if (rb && rb->stepLive_ && rb->body_ && Swept(*rb)) Move(*rb, grid, dt);
  }
}

bool ProjectileSweep::Pairs(const Collider2D& own, const Collider2D& other) const {
  return &own != &other && own.stepLive_ && other.stepLive_ && own.bodyKey_ != other.bodyKey_ &&
         !layers_.Ignored(own.builtLayer_, other.builtLayer_);
}

void ProjectileSweep::Cast(b2Fixture& mine, const b2Transform& from, b2Vec2 motion,
                           b2Fixture& theirs, Hit& best) const {
  const b2Transform& otherXf = theirs.GetBody()->GetTransform();
  Gap start = Measure(*theirs.GetShape(), otherXf, *mine.GetShape(), from);
  if (Touching(start)) {
    // Already against it: it holds the projectile only if the motion goes further in. A
    // projectile deep inside (cores overlapping) has no side to be held on and moves on.
    b2Vec2 n, p;
    if (!Contact(start, *theirs.GetShape(), n, p)) return;
    // Sliding along it is not going in: after a hit the motion is square to the normal, up to
    // rounding and the slight tilt of a long edge's closest-point normal.
    if (b2Dot(motion, n) < -kInto * motion.Length() && best.fraction > 0) {
      best.fraction = 0;
      best.normal = b2c::FromB2(n);
      best.point = b2c::FromB2(p);
      best.other = b2c::ColliderOf(&theirs);
    }
    return;
  }
  if (motion.LengthSquared() == 0) return;
  b2ShapeCastInput in;
  in.proxyA.Set(theirs.GetShape(), 0);
  in.proxyB.Set(mine.GetShape(), 0);
  in.transformA = otherXf;
  in.transformB = from;
  in.translationB = motion;
  b2ShapeCastOutput out;
  if (!b2ShapeCast(&out, &in) || !(out.lambda < best.fraction)) return;
  best.fraction = out.lambda;
  best.point = b2c::FromB2(out.point);
  best.normal = b2c::FromB2(out.normal);
  best.other = b2c::ColliderOf(&theirs);
}

void ProjectileSweep::Move(Rigidbody2D& rb, SweepGrid& grid, float dt) {
  b2Body& b = *rb.body_;
  b2Transform from = b.GetTransform();
  b2Vec2 v = b.GetLinearVelocity();
  float w = b.IsFixedRotation() ? 0.0f : b.GetAngularVelocity();
  // Box2D's damping, the same way it applies it.
  v *= 1.0f / (1.0f + dt * b.GetLinearDamping());
  w *= 1.0f / (1.0f + dt * b.GetAngularDamping());
  b2Vec2 motion = dt * v;
  float angle = b.GetAngle() + dt * w;
  b2Transform to(from.p + motion, w == 0.0f ? from.q : b2Rot(angle));
  if (rb.sweepFromSet_) {
    // Fired from behind where it was placed: this move starts there and runs through it.
    rb.sweepFromSet_ = false;
    from.p = b2c::ToB2(rb.sweepFrom_);
    motion = to.p - from.p;
  }

  // Everything the shapes could meet on the way, in one query: a box round the start and the
  // end grown by the shapes' reach, so most shots never read their shapes.
  if (rb.reachDirty_) {
    rb.reach_ = Reach(b);
    rb.reachDirty_ = false;
  }
  found_.clear();
  if (b.GetFixtureList()) {
    b2Vec2 grow(rb.reach_ + b2_linearSlop, rb.reach_ + b2_linearSlop);
    b2AABB region;
    region.lowerBound = b2Min(from.p, to.p) - grow;
    region.upperBound = b2Max(from.p, to.p) + grow;
    grid.Query(region, found_);
  }

  // The first solid surface on the way stops the motion there (most shots meet nothing:
  // their own colliders are not even looked at then).
  Hit hit;
  for (b2Fixture* f = found_.empty() ? nullptr : b.GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* own = b2c::ColliderOf(f);
    if (!own || !own->stepLive_ || own->builtTrigger_) continue;
    for (b2Fixture* g : found_) {
      Collider2D* other = b2c::ColliderOf(g);
      if (other && !other->builtTrigger_ && Pairs(*own, *other)) Cast(*f, from, motion, *g, hit);
    }
  }
  Vec2 before = b2c::FromB2(v);
  if (hit.other) {
    to.p = from.p + hit.fraction * motion;
    b2Vec2 n = b2c::ToB2(hit.normal);
    float into = b2Dot(v, n);
    if (into < 0) v -= into * n;
  }
  b.SetTransform(to.p, angle);
  b.SetLinearVelocity(v);
  b.SetAngularVelocity(w);

  for (b2Fixture* f = found_.empty() ? nullptr : b.GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* own = b2c::ColliderOf(f);
    if (!own || !own->stepLive_) continue;
    for (b2Fixture* g : found_) {
      Collider2D* other = b2c::ColliderOf(g);
      if (other && Pairs(*own, *other)) Collect(*f, *own, *g, *other, before, hit);
    }
  }
}

void ProjectileSweep::Collect(b2Fixture& mine, Collider2D& own, b2Fixture& theirs,
                              Collider2D& other, Vec2 velocity, const Hit& hit) {
  const b2Transform& ownXf = mine.GetBody()->GetTransform();
  const b2Transform& otherXf = theirs.GetBody()->GetTransform();
  Vec2 relative = velocity - b2c::VelocityOf(other.fixtureBody_);
  if (own.builtTrigger_ || other.builtTrigger_) {
    if (ShapeOverlap::Test(*mine.GetShape(), ownXf, *theirs.GetShape(), otherXf))
      touches_.push_back({&own, &other, true, {}, {}, relative});
    return;
  }
  if (hit.other == &other) {
    touches_.push_back({&own, &other, false, hit.point, hit.normal, relative});
    return;
  }
  Gap g = Measure(*theirs.GetShape(), otherXf, *mine.GetShape(), ownXf);
  if (!Touching(g)) return;
  b2Vec2 n, point;
  if (!Contact(g, *theirs.GetShape(), n, point)) {
    // Cores overlap: the side it came from is the best guess.
    n = -b2c::ToB2(velocity);
    n.Normalize();
    point = g.onOther + theirs.GetShape()->m_radius * n;
  }
  touches_.push_back({&own, &other, false, b2c::FromB2(point), b2c::FromB2(n), relative});
}

}  // namespace hb
