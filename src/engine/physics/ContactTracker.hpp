#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Handle.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMatrix.hpp"
#include "engine/physics/ProjectileSweep.hpp"

namespace hb {

class Component;
class ImpactRecorder;

/// Keeps the contacts in progress, one per pair of colliders, and turns each step's "touching
/// now" into begin, stay and end events, buffered until the dispatch. Touching now means: for
/// solid pairs, a touching Box2D contact; for trigger pairs, an exact overlap found by our own
/// pass. A pair with a side that is disabled, hidden or being removed is not touching now but
/// stays in progress, silent, while the shapes still overlap, so switching a collider off and
/// on inside a zone sends no second begin. Events of a step go out ends first, then begins,
/// then stays; ends and stays in the order their contacts began, begins by collider
/// registration order; within an event, side A (registered first) hears first.
class ContactTracker {
 public:
  ContactTracker(b2World& world, const LayerMatrix& layers, const ImpactRecorder& impacts)
      : world_(world), layers_(layers), impacts_(impacts) {}

  /// After a step: compares what touches now (Box2D's contacts, the overlaps of the live
  /// triggers given, projectiles' own aside, and what the projectiles touched) with the
  /// contacts in progress.
  void Update(const std::vector<Collider2D*>& triggers,
              const std::vector<ProjectileSweep::Touch>& projectiles, SweepGrid& grid);
  /// Trigger overlaps looked at per step at most: past them the remaining triggers go unchecked
  /// for the step, so a pile of triggers on one spot costs a bounded time and memory.
  static constexpr size_t kMaxTriggerPairs = 20000;
  /// Trigger overlaps left unchecked for the cap since the last call.
  int64_t TakeRefusedTriggerPairs() { return std::exchange(refusedTriggerPairs_, 0); }
  /// Delivers what the last Update buffered, every event, skipping only removed components.
  void Dispatch();
  /// The collider is being removed: its contacts end now. With notify the other sides get
  /// their end at once, while the collider can still be looked at.
  void Drop(Collider2D& c, bool notify);
  /// Forgets everything without a word (the world is going).
  void Clear();
  size_t Count() const;

 private:
  struct Pair {
    uint64_t key;  // lower physicsId in the high half
    Collider2D* a;
    Collider2D* b;
    bool trigger;
  };
  struct Touch {
    Pair pair;
    b2Contact* contact;  // solid pairs: the first touching Box2D contact found
    bool seen;           // matched with a contact in progress
    const ProjectileSweep::Touch* swept = nullptr;  // a projectile's solid touch
  };
  enum class Phase : uint8_t { Begin, Stay, End };
  struct Event {
    Phase phase;
    bool trigger;
    Handle<Collider2D> a, b;
    Vec2 point, normal, relativeVelocity;  // as side A sees them
    uint32_t recipientsA, recipientsB, recipientsEnd;
  };
  struct Staged {
    Phase phase;
    Pair pair;
    const Touch* touch;
  };

  static Pair MakePair(Collider2D* x, Collider2D* y, bool trigger);
  static void Link(const Pair& p);
  static void Unlink(Collider2D& c, const Collider2D& other);
  /// Whether a side of the pair was dropped since the last Update (its pointer is stale).
  bool Stale(const Pair& p) const;
  void FindSolids();
  void FindTriggers(const std::vector<Collider2D*>& triggers, SweepGrid& grid);
  void AddProjectiles(const std::vector<ProjectileSweep::Touch>& touches);
  bool StillOverlaps(const Pair& p) const;
  void Buffer(const Staged& s);
  void SolidData(const Pair& p, const Touch* t, Event& e) const;
  static uint8_t CallBit(Phase phase, bool trigger);
  static void AddRecipients(const Collider2D& c, uint8_t call, std::vector<Handle<Component>>& out);
  static void Deliver(Component& to, Phase phase, bool trigger, Collider2D& own, Collider2D& other,
                      Vec2 point, Vec2 normal, Vec2 relativeVelocity);

  b2World& world_;
  const LayerMatrix& layers_;
  const ImpactRecorder& impacts_;
  std::vector<Pair> tracked_;  // in the order the contacts began
  // Colliders removed since the last Update, in id order: their pairs in tracked_ are left
  // for it to sweep out, so one removal costs its own contacts and not a pass over all.
  std::vector<uint32_t> dropped_;
  std::vector<Touch> now_;
  /// Trigger pairs that went unchecked this step for the cap (see kMaxTriggerPairs).
  int64_t refusedTriggerPairs_ = 0;
  std::vector<Staged> staged_;  // ends, then begins, then stays
  std::vector<Staged> stays_;
  std::vector<b2Fixture*> found_;
  std::vector<Event> events_;
  std::vector<Handle<Component>> recipients_;
};

}  // namespace hb
