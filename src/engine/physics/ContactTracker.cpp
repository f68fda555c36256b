/*
 * Works out which collider pairs began, kept or stopped touching and tells their components.
 * Update gathers touches from Box2D's contacts, the trigger grid and the projectile sweeps into
 * one list, compares it with the pairs tracked so far and buffers events with their recipients;
 * Dispatch makes the calls later. Tracked pairs are mirrored in both colliders' partner lists, so
 * Drop can end a removed collider's contacts at once without searching all pairs. Drop leaves the
 * pairs themselves in place and notes the collider's id, by which the next Update discards them.
 */
#include "engine/physics/ContactTracker.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/physics/B2Convert.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/ImpactRecorder.hpp"
#include "engine/physics/Liveness.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeOverlap.hpp"

namespace hb {

// The lower id goes first and fills the key's upper half, so either argument order gives one key:
// ids 7 and 3 both ways give 3 in the upper 32 bits and 7 in the lower.
ContactTracker::Pair ContactTracker::MakePair(Collider2D* x, Collider2D* y, bool trigger) {
  if (y->physicsId_ < x->physicsId_) std::swap(x, y);
  return {(static_cast<uint64_t>(x->physicsId_) << 32) | y->physicsId_, x, y, trigger};
}

void ContactTracker::Link(const Pair& p) {
  p.a->partners_.push_back({p.b, p.trigger});
  p.b->partners_.push_back({p.a, p.trigger});
}

void ContactTracker::Unlink(Collider2D& c, const Collider2D& other) {
  auto& list = c.partners_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].other == &other) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// Reads the ids out of the key rather than through the pair's pointers, so it also works once a
// dropped collider is gone.
bool ContactTracker::Stale(const Pair& p) const {
  if (dropped_.empty()) return false;
  auto has = [this](uint32_t id) {
    return std::binary_search(dropped_.begin(), dropped_.end(), id);
  };
  return has(static_cast<uint32_t>(p.key >> 32)) || has(static_cast<uint32_t>(p.key));
}

size_t ContactTracker::Count() const {
  if (dropped_.empty()) return tracked_.size();
  return static_cast<size_t>(
      std::count_if(tracked_.begin(), tracked_.end(), [this](const Pair& p) { return !Stale(p); }));
}

void ContactTracker::FindSolids() {
  for (b2Contact* k = world_.GetContactList(); k; k = k->GetNext()) {
    // Box2D also lists contacts whose bounding boxes merely overlap, so being in the list does not
    // yet mean touching.
    if (!k->IsTouching() || !k->IsEnabled()) continue;
    Collider2D* a = b2c::ColliderOf(k->GetFixtureA());
    Collider2D* b = b2c::ColliderOf(k->GetFixtureB());
    if (!a || !b || a == b || !a->stepLive_ || !b->stepLive_) continue;
    now_.push_back({MakePair(a, b, false), k, false});
  }
}

void ContactTracker::FindTriggers(const std::vector<Collider2D*>& triggers, SweepGrid& grid) {
  size_t looked = 0;
  for (size_t i = 0; i < triggers.size(); ++i) {
    Collider2D* t = triggers[i];
    // Checked between triggers, so one that has started is finished even if it passes the cap. The
    // count grows by the triggers left out: stopping at index 7 of 10 adds 3.
    if (looked >= kMaxTriggerPairs) {
      refusedTriggerPairs_ += static_cast<int64_t>(triggers.size() - i);
      break;
    }
    for (b2Fixture* f : t->fixtures_) {
      const b2Transform& xf = f->GetBody()->GetTransform();
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, xf, 0);
      found_.clear();
      grid.Query(box, found_);
      // Counts candidates before any filter, since the cap is there to bound the work, not the
      // number of hits.
      looked += found_.size();
      for (b2Fixture* g : found_) {
        Collider2D* o = b2c::ColliderOf(g);
        if (!o || o == t || !o->stepLive_ || o->bodyKey_ == t->bodyKey_) continue;
        // Two triggers find each other; the one registered first reports the pair.
        if (o->builtTrigger_ && o->physicsId_ < t->physicsId_) continue;
        if (layers_.Ignored(t->builtLayer_, o->builtLayer_)) continue;
        if (ShapeOverlap::Test(*f->GetShape(), xf, *g->GetShape(), g->GetBody()->GetTransform()))
          now_.push_back({MakePair(t, o, true), nullptr, false});
      }
    }
  }
}

// A solid touch keeps a pointer into the given list for SolidData, so that list must stay
// unchanged until Update returns. Triggers report no point or velocity and need none.
void ContactTracker::AddProjectiles(const std::vector<ProjectileSweep::Touch>& touches) {
  for (const ProjectileSweep::Touch& t : touches)
    now_.push_back({MakePair(t.own, t.other, t.trigger), nullptr, false, t.trigger ? nullptr : &t});
}

// Tests the shapes directly, because a pair with a switched-off side is filtered out of the
// touches found this step. A side without fixtures overlaps nothing.
bool ContactTracker::StillOverlaps(const Pair& p) const {
  if (p.a->bodyKey_ == p.b->bodyKey_ || layers_.Ignored(p.a->builtLayer_, p.b->builtLayer_))
    return false;
  for (b2Fixture* fa : p.a->fixtures_)
    for (b2Fixture* fb : p.b->fixtures_)
      if (ShapeOverlap::Test(*fa->GetShape(), fa->GetBody()->GetTransform(), *fb->GetShape(),
                             fb->GetBody()->GetTransform()))
        return true;
  return false;
}

void ContactTracker::Update(const std::vector<Collider2D*>& triggers,
                            const std::vector<ProjectileSweep::Touch>& projectiles,
                            SweepGrid& grid) {
  now_.clear();
  FindSolids();
  FindTriggers(triggers, grid);
  AddProjectiles(projectiles);
  // One entry per pair (a split polygon touches with several fixtures); the stable sort keeps
  // the first contact found, and the key order makes begins come out by registration order.
  std::stable_sort(now_.begin(), now_.end(),
                   [](const Touch& x, const Touch& y) { return x.pair.key < y.pair.key; });
  now_.erase(std::unique(now_.begin(), now_.end(),
                         [](const Touch& x, const Touch& y) { return x.pair.key == y.pair.key; }),
             now_.end());

  staged_.clear();
  stays_.clear();
  // Pairs that go on are packed to the front of the same list; keep never passes i, so no unread
  // pair is overwritten.
  size_t keep = 0;
  for (size_t i = 0; i < tracked_.size(); ++i) {
    Pair p = tracked_[i];
    if (Stale(p)) continue;  // ended when its side was removed
    auto it = std::lower_bound(now_.begin(), now_.end(), p.key,
                               [](const Touch& t, uint64_t k) { return t.pair.key < k; });
    Touch* t = it != now_.end() && it->pair.key == p.key ? &*it : nullptr;
    // If isTrigger changed while the two overlap, the kinds differ: the old pair ends below, and
    // the touch, still unseen, begins again as the new kind.
    if (t && t->pair.trigger == p.trigger) {
      t->seen = true;
      stays_.push_back({Phase::Stay, p, t});
      tracked_[keep++] = p;
      continue;
    }
    if (!t && (!p.a->stepLive_ || !p.b->stepLive_) && StillOverlaps(p)) {
      tracked_[keep++] = p;  // silent while a side is switched off, until the overlap ends
      continue;
    }
    Unlink(*p.a, *p.b);
    Unlink(*p.b, *p.a);
    staged_.push_back({Phase::End, p, nullptr});
  }
  tracked_.resize(keep);
  // Only now, with the stale pairs packed away, can the ids be forgotten; earlier, those pairs
  // would be taken for live ones.
  dropped_.clear();
  for (Touch& t : now_) {
    if (t.seen) continue;
    tracked_.push_back(t.pair);
    Link(t.pair);
    // Staged entries point into now_, which must not grow or be reordered until they are buffered.
    staged_.push_back({Phase::Begin, t.pair, &t});
  }
  // Stays go last, so handlers hear the step's ends first, then its begins, then its stays.
  staged_.insert(staged_.end(), stays_.begin(), stays_.end());
  for (const Staged& s : staged_) Buffer(s);
}

// Fills the event as side A sees it; Dispatch flips the signs for side B.
void ContactTracker::SolidData(const Pair& p, const Touch* t, Event& e) const {
  if (t && t->swept) {
    // Told from the projectile's side; side A may be the other one.
    const ProjectileSweep::Touch& s = *t->swept;
    bool own = s.own == p.a;
    e.point = s.point;
    e.normal = own ? s.normal : -s.normal;
    e.relativeVelocity = e.phase == Phase::Begin ? (own ? s.relativeVelocity : -s.relativeVelocity)
                                                 : b2c::VelocityOf(p.a->fixtureBody_) -
                                                       b2c::VelocityOf(p.b->fixtureBody_);
    return;
  }
  // With no contact to ask, as for an end, the point and normal stay zero and the velocity is that
  // of the bodies as they are now.
  if (!t || !t->contact) {
    e.relativeVelocity = b2c::VelocityOf(p.a->fixtureBody_) - b2c::VelocityOf(p.b->fixtureBody_);
    return;
  }
  b2Contact* k = t->contact;
  bool aIsFixtureA = b2c::ColliderOf(k->GetFixtureA()) == p.a;
  b2WorldManifold wm;
  k->GetWorldManifold(&wm);
  int n = k->GetManifold()->pointCount;
  b2Vec2 point(0, 0);
  for (int i = 0; i < n; ++i) point += wm.points[i];
  // The mean of the manifold's points: a box resting on (0, 0) and (2, 0) reports (1, 0).
  if (n > 0) point *= 1.0f / static_cast<float>(n);
  e.point = b2c::FromB2(point);
  // Box2D's normal points from fixture A to fixture B; ours from the other side to this one.
  e.normal = b2c::FromB2(aIsFixtureA ? -wm.normal : wm.normal);
  Vec2 rel;
  // A begin prefers the velocity recorded at impact, since the solver has by now changed the
  // bodies' own. Otherwise it is measured at the contact point, which includes spin. Either way it
  // is read as fixture A minus fixture B, hence the flip at the end.
  if (e.phase != Phase::Begin || !impacts_.Find(k, rel)) {
    b2Vec2 va = k->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    b2Vec2 vb = k->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    rel = b2c::FromB2(va - vb);
  }
  e.relativeVelocity = aIsFixtureA ? rel : -rel;
}

uint8_t ContactTracker::CallBit(Phase phase, bool trigger) {
  return ContactCallBit(static_cast<int>(phase), trigger);
}

void ContactTracker::AddRecipients(const Collider2D& c, uint8_t call,
                                   std::vector<Handle<Component>>& out) {
  auto add = [&out, call](const GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    for (const auto& comp : o.Components())
      if (Liveness::ReceivesContacts(*comp, call)) out.push_back(comp.get());
  };
  const GameObject& own = c.gameObject();
  add(own);
  // The body's object is added only when it differs from the collider's own, or its components
  // would be called twice.
  if (c.boundBody_ && &c.boundBody_->gameObject() != &own) add(c.boundBody_->gameObject());
}

// Recipients of all events share one flat list, side A's before side B's. With 4 entries already
// there, two for A and one for B, the bounds are 4, 6 and 7. They are chosen here, so a component
// added before Dispatch does not hear this event.
void ContactTracker::Buffer(const Staged& s) {
  Event e{};
  e.phase = s.phase;
  e.trigger = s.pair.trigger;
  const uint8_t call = CallBit(s.phase, s.pair.trigger);
  e.recipientsA = static_cast<uint32_t>(recipients_.size());
  AddRecipients(*s.pair.a, call, recipients_);
  e.recipientsB = static_cast<uint32_t>(recipients_.size());
  AddRecipients(*s.pair.b, call, recipients_);
  e.recipientsEnd = static_cast<uint32_t>(recipients_.size());
  if (e.recipientsA == e.recipientsEnd) return;  // nobody listens for this one
  e.a = s.pair.a;
  e.b = s.pair.b;
  if (!s.pair.trigger) SolidData(s.pair, s.touch, e);
  events_.push_back(e);
}

void ContactTracker::Deliver(Component& to, Phase phase, bool trigger, Collider2D& own,
                             Collider2D& other, Vec2 point, Vec2 normal, Vec2 relativeVelocity) {
  if (trigger) {
    switch (phase) {
      case Phase::Begin:
        to.OnTriggerEnter(other);
        break;
      case Phase::Stay:
        to.OnTriggerStay(other);
        break;
      case Phase::End:
        to.OnTriggerExit(other);
        break;
    }
    return;
  }
  // Lives only for this call; a handler that wants the data later has to copy it.
  Collision2D c;
  c.collider = &other;
  c.otherCollider = &own;
  c.point = point;
  c.normal = normal;
  c.relativeVelocity = relativeVelocity;
  switch (phase) {
    case Phase::Begin:
      to.OnCollisionEnter(c);
      break;
    case Phase::Stay:
      to.OnCollisionStay(c);
      break;
    case Phase::End:
      to.OnCollisionExit(c);
      break;
  }
}

void ContactTracker::Dispatch() {
  if (events_.empty()) {
    recipients_.clear();
    return;
  }
  // Handlers may do anything but step the world; whatever they cause is buffered afresh.
  std::vector<Event> events;
  std::vector<Handle<Component>> recipients;
  // Swapped out first, so events buffered by a handler cannot move the lists being walked.
  events.swap(events_);
  recipients.swap(recipients_);
  for (const Event& e : events) {
    Collider2D* a = e.a.Get();
    Collider2D* b = e.b.Get();
    if (!a || !b) continue;  // a side already removed: nothing to show the other side
    for (uint32_t i = e.recipientsA; i < e.recipientsB; ++i)
      if (Component* c = recipients[i].Get())
        Deliver(*c, e.phase, e.trigger, *a, *b, e.point, e.normal, e.relativeVelocity);
    // Side B gets the mirror image: a normal of (0, 1) for A is (0, -1) here, and the relative
    // velocity is negated too.
    for (uint32_t i = e.recipientsB; i < e.recipientsEnd; ++i)
      if (Component* c = recipients[i].Get())
        Deliver(*c, e.phase, e.trigger, *b, *a, e.point, -e.normal, -e.relativeVelocity);
  }
  events.clear();
  recipients.clear();
  if (events_.empty()) events_.swap(events);  // keep the capacity for the next step
  if (recipients_.empty()) recipients_.swap(recipients);
}

// Ends the collider's contacts right away rather than through the event buffer, so the other sides
// are called while it can still be handed to them.
void ContactTracker::Drop(Collider2D& c, bool notify) {
  if (c.partners_.empty()) return;
  std::vector<Collider2D::Partner> gone = std::move(c.partners_);
  c.partners_.clear();
  // All links are cut before the first callback, so a handler that removes another collider finds
  // no leftover link to this one.
  for (const Collider2D::Partner& p : gone) Unlink(*p.other, c);
  // Kept sorted, for Stale's binary search.
  dropped_.insert(std::upper_bound(dropped_.begin(), dropped_.end(), c.physicsId_), c.physicsId_);
  std::vector<Handle<Component>> to;
  for (const Collider2D::Partner& p : gone) {
    Collider2D& other = *p.other;
    // A side going away in the same removal hears nothing: no callback runs on it any more.
    if (!notify || Liveness::BeingRemoved(other)) continue;
    to.clear();
    AddRecipients(other, CallBit(Phase::End, p.trigger), to);
    // The receiver is the other side, so its velocity comes first.
    Vec2 rel = b2c::VelocityOf(other.fixtureBody_) - b2c::VelocityOf(c.fixtureBody_);
    Handle<Collider2D> self(&c), them(&other);
    for (auto& h : to) {
      // A handler may remove either side, which ends the calls for this pair.
      if (!self.Get() || !them.Get()) break;
      if (Component* comp = h.Get()) Deliver(*comp, Phase::End, p.trigger, other, c, {}, {}, rel);
    }
  }
}

// Forgets everything without sending ends. Stale pairs are skipped because a collider in them may
// be gone, and Drop has already unlinked them.
void ContactTracker::Clear() {
  for (const Pair& p : tracked_)
    if (!Stale(p)) p.a->partners_.clear(), p.b->partners_.clear();
  tracked_.clear();
  dropped_.clear();
  now_.clear();
  events_.clear();
  recipients_.clear();
}

}  // namespace hb
