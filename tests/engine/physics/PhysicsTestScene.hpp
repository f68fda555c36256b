#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/ComponentInfo.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "support/SceneFixture.hpp"

namespace hb::test {

/// One contact callback as a component heard it.
struct ContactRecord {
  std::string who;    // the object of the component that heard it
  std::string what;   // "TriggerEnter", "CollisionStay", ...
  std::string other;  // the other side's object
  Collision2D collision;
};

/// Writes every contact callback it gets into the fixture's log; a test may hook in to act
/// from inside a handler.
class ContactProbe : public Component {
 public:
  static void Describe(ComponentInfo<ContactProbe>&) {}
  static inline std::vector<ContactRecord>* log = nullptr;
  std::function<void(const std::string& what, Collider2D& other)> onContact;

  void OnTriggerEnter(Collider2D& o) override { Note("TriggerEnter", o, nullptr); }
  void OnTriggerStay(Collider2D& o) override { Note("TriggerStay", o, nullptr); }
  void OnTriggerExit(Collider2D& o) override { Note("TriggerExit", o, nullptr); }
  void OnCollisionEnter(Collision2D& c) override { Note("CollisionEnter", *c.collider, &c); }
  void OnCollisionStay(Collision2D& c) override { Note("CollisionStay", *c.collider, &c); }
  void OnCollisionExit(Collision2D& c) override { Note("CollisionExit", *c.collider, &c); }

 private:
  void Note(const std::string& what, Collider2D& other, const Collision2D* c) {
    if (log)
      log->push_back(
          {gameObject().Name(), what, other.gameObject().Name(), c ? *c : Collision2D{}});
    if (onContact) onContact(what, other);
  }
};

/// A scene stepped one physics step per frame (frames of exactly the fixed step), with
/// builders for the usual objects and a log of every contact callback.
class PhysicsTest : public SceneFixture {
 protected:
  PhysicsTest() {
    ComponentRegistry::Global().Add<ContactProbe>("PhysicsContactProbe");
    ContactProbe::log = &log;
  }
  ~PhysicsTest() override {
    scene.reset();
    ContactProbe::log = nullptr;
  }

  PhysicsWorld& physics() { return scene->physics(); }
  /// Runs n frames of one physics step each.
  void Steps(int n = 1) { Step(n, 0.02); }

  GameObject* Object(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject* o = scene->CreateObject(name, parent);
    o->transform().SetPosition({pos, 0});
    return o;
  }
  Rigidbody2D* Body(GameObject* o, BodyType type) {
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = type;
    return rb;
  }
  BoxCollider2D* Box(GameObject* o, Vec2 size, bool trigger = false) {
    auto* b = o->AddComponent<BoxCollider2D>();
    b->size = size;
    b->isTrigger = trigger;
    return b;
  }
  CircleCollider2D* Circle(GameObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
  }
  ContactProbe* Probe(GameObject* o) { return o->AddComponent<ContactProbe>(); }

  int Count(const std::string& who, const std::string& what) const {
    int n = 0;
    for (auto& r : log) n += r.who == who && r.what == what;
    return n;
  }
  /// "who:what:other" lines, in delivery order.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (auto& r : log) out.push_back(r.who + ":" + r.what + ":" + r.other);
    return out;
  }

  std::vector<ContactRecord> log;
};

}  // namespace hb::test
