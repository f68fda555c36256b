#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/BodySync.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/ContactFilter.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/FixtureQuery.hpp"
#include "engine/physics/FixtureSync.hpp"
#include "engine/physics/ImpactRecorder.hpp"
#include "engine/physics/LayerMatrix.hpp"
#include "engine/physics/Liveness.hpp"
#include "engine/physics/NearestRayHit.hpp"
#include "engine/physics/ProjectileSweep.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeOverlap.hpp"

namespace hb {

namespace {

// Position iterations well above Box2D's usual 3: a body placed into a wall by its transform
// is pushed out within the step instead of sinking in a little more each frame. The solver
// stops early once nothing overlaps, so resting scenes pay nothing for it.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 10;

}  // namespace

struct PhysicsWorld::Impl {
  Impl() {
    world.SetContactFilter(&filter);
    filter.SetWorld(&world);
    world.SetContactListener(&impacts);
    // Sleeping bodies skip contact updates, and a new fixture or a teleport would then go
    // unnoticed by a resting neighbour; a top-down scene has little at rest anyway.
    world.SetAllowSleeping(false);
  }

  /// Box2D destroys what removals left for it: fixtures of removed colliders (on bodies that
  /// stay) and the bodies of removed Rigidbody2Ds and colliders. Only outside the step.
  void Flush() {
    if (doomedFixtures.empty() && doomedBodies.empty()) return;
    std::unordered_set<b2Body*> dying(doomedBodies.begin(), doomedBodies.end());
    for (auto& [body, fixture] : doomedFixtures) {
      if (dying.count(body)) continue;  // goes with its body
      if (Rigidbody2D* rb = b2c::BodyOf(body)) rb->massDirty_ = rb->reachDirty_ = true;
      body->DestroyFixture(fixture);
    }
    for (b2Body* b : doomedBodies) b->GetWorld()->DestroyBody(b);
    doomedFixtures.clear();
    doomedBodies.clear();
  }

  /// Closes the holes removals left in the lists, keeping registration order.
  void Compact() {
    if (!holes) return;
    holes = false;
    Close(bodies, bodyParked);
    Close(colliders, colliderParked);
  }

  /// Only the entries behind the first hole move, so only their slots are written.
  template <class T>
  static void Close(std::vector<T*>& list, std::vector<char>& parked) {
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      if (out != i) {
        list[out] = list[i];
        parked[out] = parked[i];
        list[out]->slot_ = static_cast<uint32_t>(out);
      }
      ++out;
    }
    list.resize(out);
    parked.resize(out);
  }

  /// A body or collider that is switched off, hidden or on its way out, and whose switching
  /// off a step has already carried out, sits out the steps until it is switched on again
  /// (it comes back through OnEnable); a switched-off shot playing its impact costs nothing.
  static bool Parkable(const Component& c) { return !c.IsActiveAndEnabled(); }

  void Unregister(Rigidbody2D& rb) {
    if (!rb.registered_) return;
    for (Collider2D* c : rb.attached_) {
      // Their fixtures go down with the body; they find another one before the next step.
      for (b2Fixture* f : c->fixtures_) f->GetUserData().pointer = 0;
      c->fixtures_.clear();
      c->fixtureBody_ = nullptr;
      c->boundBody_ = nullptr;
      c->needsAttach_ = true;
      c->needsRebuild_ = true;
    }
    rb.attached_.clear();
    if (rb.body_) {
      rb.body_->GetUserData().pointer = 0;
      doomedBodies.push_back(rb.body_);
      rb.body_ = nullptr;
    }
    bodies[rb.slot_] = nullptr;
    holes = true;
    rb.registered_ = false;
    rb.world_ = nullptr;
    rb.stepLive_ = false;
  }

  void Unregister(Collider2D& c, bool notify) {
    if (!c.registered_) return;
    tracker.Drop(c, notify);
    for (b2Fixture* f : c.fixtures_) {
      f->GetUserData().pointer = 0;
      doomedFixtures.emplace_back(c.fixtureBody_, f);
    }
    c.fixtures_.clear();
    c.fixtureBody_ = nullptr;
    if (c.ownBody_) {
      doomedBodies.push_back(c.ownBody_);
      c.ownBody_ = nullptr;
    }
    if (c.boundBody_) {
      auto& list = c.boundBody_->attached_;
      list.erase(std::remove(list.begin(), list.end(), &c), list.end());
      c.boundBody_ = nullptr;
    }
    colliders[c.slot_] = nullptr;
    holes = true;
    c.registered_ = false;
    c.world_ = nullptr;
    c.stepLive_ = false;
  }

  /// Query results in registration order, each collider once.
  static void SortById(std::vector<Collider2D*>& list) {
    std::sort(list.begin(), list.end(), [](const Collider2D* a, const Collider2D* b) {
      return a->physicsId_ < b->physicsId_;
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }

  /// Projectiles have no broad-phase proxy: queries look at their fixtures one by one.
  template <class F>
  void ForEachProjectileFixture(F&& visit) {
    for (b2Body* b = held.GetBodyList(); b; b = b->GetNext())
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) visit(f);
  }

  LayerMatrix layers;
  ContactFilter filter{layers};
  ImpactRecorder impacts;
  b2World world{b2Vec2(0.0f, 0.0f)};  // top-down: no gravity
  b2World held{b2Vec2(0.0f, 0.0f)};   // projectiles' bodies: never stepped, the sweep moves them
  ContactTracker tracker{world, layers, impacts};
  FixtureSync fixtures{world};
  SweepGrid grid;
  ProjectileSweep sweep{layers};
  std::vector<Rigidbody2D*> bodies;              // registration order; null where one was removed
  std::vector<Collider2D*> colliders;            // idem
  std::vector<char> bodyParked, colliderParked;  // by slot: sitting out the steps
  std::vector<Rigidbody2D*> stepped, swept;      // this step's live bodies, by who moves them
  std::vector<Collider2D*> triggers;             // this step's live triggers (projectiles' aside)
  bool holes = false;
  std::vector<std::pair<b2Body*, b2Fixture*>> doomedFixtures;
  std::vector<b2Body*> doomedBodies;
  uint32_t nextColliderId = 1;
  uint32_t changedLayers = 0;
  bool capLogged = false;
  std::chrono::steady_clock::time_point lastCapLog;
};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // The scene drops its components first; whatever is still registered only loses its link
  // to us, and Box2D frees the rest with its world.
  impl_->tracker.Clear();
  for (Rigidbody2D* rb : impl_->bodies) {
    if (!rb) continue;
    rb->world_ = nullptr;
    rb->registered_ = false;
    rb->body_ = nullptr;
    rb->attached_.clear();
  }
  for (Collider2D* c : impl_->colliders) {
    if (!c) continue;
    c->world_ = nullptr;
    c->registered_ = false;
    c->fixtures_.clear();
    c->ownBody_ = c->fixtureBody_ = nullptr;
    c->boundBody_ = nullptr;
  }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (impl_->layers.Set(a, b, ignore)) impl_->changedLayers |= (1u << a) | (1u << b);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return impl_->layers.Ignored(a, b);
}

void PhysicsWorld::Step(float dt) {
  Impl& m = *impl_;
  if (!b2c::Finite(dt) || dt < 0) dt = 0;
  m.Flush();
  m.Compact();
  for (size_t i = 0; i < m.bodies.size(); ++i)
    if (!m.bodyParked[i]) BodySync::Prepare(m.world, m.held, *m.bodies[i], dt);
  // The live triggers are noted on the way, so the tracker need not walk every collider again.
  m.triggers.clear();
  for (size_t i = 0; i < m.colliders.size(); ++i) {
    if (m.colliderParked[i]) continue;
    Collider2D* c = m.colliders[i];
    m.fixtures.Prepare(*c, m.changedLayers);
    if (!c->stepLive_ && Impl::Parkable(*c)) m.colliderParked[i] = 1;
    if (c->stepLive_ && c->builtTrigger_ &&
        !(c->boundBody_ && ProjectileSweep::Swept(*c->boundBody_)))
      m.triggers.push_back(c);
  }
  m.changedLayers = 0;
  m.stepped.clear();
  m.swept.clear();
  for (size_t i = 0; i < m.bodies.size(); ++i) {
    if (m.bodyParked[i]) continue;
    Rigidbody2D* rb = m.bodies[i];
    BodySync::Ready(*rb, dt);
    if (rb->stepLive_)
      (ProjectileSweep::Swept(*rb) ? m.swept : m.stepped).push_back(rb);
    else if (Impl::Parkable(*rb))
      m.bodyParked[i] = 1;
  }
  // Pairs from new, moved, refiltered or re-enabled fixtures become contacts now, so Box2D
  // rates them in this step rather than the next.
  const_cast<b2ContactManager&>(m.world.GetContactManager()).FindNewContacts();
  m.impacts.Clear();
  m.world.Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rb : m.stepped) BodySync::Finish(*rb);
  // Projectiles move against where everything else went; triggers look in the same grid.
  if (!m.triggers.empty() || !m.swept.empty()) m.grid.Build(m.world);
  m.sweep.Step(m.swept, m.grid, dt);
  for (Rigidbody2D* rb : m.swept) BodySync::Finish(*rb);
  m.tracker.Update(m.triggers, m.sweep.Touches(), m.grid);
  ReportCaps();
}

void PhysicsWorld::ReportCaps() {
  Impl& m = *impl_;
  const int64_t contacts = m.filter.TakeRefused();
  const int64_t triggers = m.tracker.TakeRefusedTriggerPairs();
  if (contacts == 0 && triggers == 0) return;
  // One line a second at most: a pile stays for many steps.
  const auto now = std::chrono::steady_clock::now();
  if (m.capLogged && now - m.lastCapLog < std::chrono::seconds(1)) return;
  m.capLogged = true;
  m.lastCapLog = now;
  Log::Warn("physics: too many bodies on one spot: ", contacts, " contact pairs refused past ",
            ContactFilter::kMaxContacts, ", ", triggers, " triggers left unchecked past ",
            ContactTracker::kMaxTriggerPairs, " overlaps looked at this step");
}

void PhysicsWorld::DispatchContacts() {
  impl_->tracker.Dispatch();
}

void PhysicsWorld::FlushRemovals() {
  impl_->Flush();
  impl_->Compact();
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
  if (rb.registered_) {
    impl_->bodyParked[rb.slot_] = 0;  // switched on again
    return;
  }
  rb.registered_ = true;
  rb.world_ = this;
  rb.slot_ = static_cast<uint32_t>(impl_->bodies.size());
  impl_->bodies.push_back(&rb);
  impl_->bodyParked.push_back(0);
  // The colliders below may hang on it now (those on it already keep it).
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
    if (c->boundBody_ != &rb) c->needsAttach_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
  impl_->Unregister(rb);
}

void PhysicsWorld::BodyStateChanged(Rigidbody2D&) {
  // Nothing to do at once: the next step reads the state afresh.
}

void PhysicsWorld::AddCollider(Collider2D& c) {
  if (c.registered_) {
    impl_->colliderParked[c.slot_] = 0;  // switched on again
    return;
  }
  c.registered_ = true;
  c.world_ = this;
  c.physicsId_ = impl_->nextColliderId++;
  c.slot_ = static_cast<uint32_t>(impl_->colliders.size());
  c.needsAttach_ = c.needsRebuild_ = true;
  c.builtVersion_ = ~0ull;
  impl_->colliders.push_back(&c);
  impl_->colliderParked.push_back(0);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
  impl_->Unregister(c, true);
}

void PhysicsWorld::ColliderStateChanged(Collider2D&) {
  // The next step reads the state afresh; queries check it on their own.
}

void PhysicsWorld::ForgetBody(Rigidbody2D& rb) {
  impl_->Unregister(rb);
}

void PhysicsWorld::ForgetCollider(Collider2D& c) {
  impl_->Unregister(c, false);
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 p) const {
  std::vector<Collider2D*> out;
  if (!b2c::Finite(p)) return out;
  std::vector<b2Fixture*> found;
  FixtureQuery q(found);
  b2AABB box;
  box.lowerBound = b2c::ToB2(p) - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = b2c::ToB2(p) + b2Vec2(1e-4f, 1e-4f);
  impl_->world.QueryAABB(&q, box);
  impl_->ForEachProjectileFixture([&](b2Fixture* f) { found.push_back(f); });
  for (b2Fixture* f : found) {
    Collider2D* c = b2c::ColliderOf(f);
    if (c && Liveness::ColliderLive(*c) && f->TestPoint(b2c::ToB2(p))) out.push_back(c);
  }
  Impl::SortById(out);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius) const {
  std::vector<Collider2D*> out;
  if (!b2c::Finite(centre) || !b2c::Finite(radius) || radius < 0) return out;
  b2CircleShape circle;
  circle.m_p = b2c::ToB2(centre);
  circle.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  std::vector<b2Fixture*> found;
  FixtureQuery q(found);
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  impl_->world.QueryAABB(&q, box);
  impl_->ForEachProjectileFixture([&](b2Fixture* f) { found.push_back(f); });
  for (b2Fixture* f : found) {
    Collider2D* c = b2c::ColliderOf(f);
    if (c && Liveness::ColliderLive(*c) &&
        ShapeOverlap::Test(circle, identity, *f->GetShape(), f->GetBody()->GetTransform()))
      out.push_back(c);
  }
  Impl::SortById(out);
  return out;
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit& hit,
                           bool hitTriggers) const {
  Vec2 dir = direction.Normalized();
  if (!b2c::Finite(origin) || !b2c::Finite(dir) || !b2c::Finite(distance) || distance <= 0 ||
      dir.SqrMagnitude() == 0)
    return false;
  NearestRayHit ray(hitTriggers);
  b2RayCastInput in;
  in.p1 = b2c::ToB2(origin);
  in.p2 = b2c::ToB2(origin + dir * distance);
  in.maxFraction = 1.0f;
  impl_->world.RayCast(&ray, in.p1, in.p2);
  impl_->ForEachProjectileFixture([&](b2Fixture* f) {
    b2RayCastOutput out;
    if (f->RayCast(&out, in, 0))
      ray.ReportFixture(f, in.p1 + out.fraction * (in.p2 - in.p1), out.normal, out.fraction);
  });
  if (!ray.hit) return false;
  hit.collider = ray.hit;
  hit.point = ray.point;
  hit.normal = ray.normal;
  hit.distance = ray.fraction * distance;
  return true;
}

size_t PhysicsWorld::BodyCount() const {
  return static_cast<size_t>(impl_->world.GetBodyCount() + impl_->held.GetBodyCount());
}

size_t PhysicsWorld::ContactCount() const {
  return impl_->tracker.Count();
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) {
  // Rigidbody2D is final: its registry entry names it, no cast needed.
  static const TypeInfo* body = nullptr;
  if (!body) body = ComponentRegistry::Global().Find(typeid(Rigidbody2D));
  for (const Transform* t = &c.transform(); t; t = t->Parent())
    for (const auto& comp : t->gameObject().Components())
      if (&comp->Type() == body) {
        auto* rb = static_cast<Rigidbody2D*>(comp.get());
        if (rb->registered_) return rb;
      }
  return nullptr;
}

}  // namespace hb
