/*
 * Checks which contact calls go out, to whom, in what order and with what data. Each test places
 * objects, moves them with their transforms or a velocity, and steps the world. It then reads the
 * calls back from the fixture's log, or from static counters in listener types that override a
 * single call. Counts depend on the number of steps: a contact begins in one step, stays in each
 * later one and ends in the step that finds it gone. Both sides of a contact are told.
 */
#include <string>
#include <vector>

#include "engine/physics/PhysicsTestScene.hpp"

namespace hb::test {
namespace {

/// Two objects, one of which is moved by its transform into the other and out again.
struct PairCase {
  const char* name;
  bool zoneHasBody;  // false: a collider with no Rigidbody2D (its own static body)
  BodyType zoneBody;
  bool zoneTrigger;
  bool moverHasBody;
  BodyType moverBody;
  bool moverTrigger;
  const char* expect;  // "Trigger", "Collision" or "" for no events at all
};

// The fixture's constructor and destructor run for each case, so no case sees the scene or log of
// another.
class PairKinds : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairKinds, BeginOnceStayEachStepEndOnce) {
  const PairCase& pc = GetParam();
  GameObject* zone = Object("Zone", {0, 0});
  // Without a body the case's body type is not used at all.
  if (pc.zoneHasBody) Body(zone, pc.zoneBody);
  Box(zone, {2, 2}, pc.zoneTrigger);
  Probe(zone);
  GameObject* mover = Object("Mover", {5, 0});
  if (pc.moverHasBody) Body(mover, pc.moverBody);
  Box(mover, {1, 1}, pc.moverTrigger);
  Probe(mover);
  Steps(2);
  EXPECT_TRUE(log.empty());

  // Overlapping by 0.1 at the edge, so a dynamic body pushed out still touches the wall.
  mover->transform().SetPosition({1.4f, 0, 0});
  // The mover's left edge is at 1.4 - 0.5 = 0.9 and the zone's right edge at 1, which gives the
  // overlap of 0.1.
  Steps(1);
  // Joined with Enter, Stay or Exit below to form the names the probe writes to the log.
  std::string kind = pc.expect;
  if (kind.empty()) {
    Steps(3);
    EXPECT_TRUE(log.empty()) << "two non-dynamic solid bodies never touch";
    return;
  }
  for (const char* who : {"Zone", "Mover"}) {
    EXPECT_EQ(Count(who, kind + "Enter"), 1) << who;
    EXPECT_EQ(Count(who, kind + "Stay"), 0) << who << ": no stay in the step it begins";
  }
  // Three more steps add three stays and nothing else; a contact that flickered would show up as a
  // second enter or an exit.
  Steps(3);
  for (const char* who : {"Zone", "Mover"}) {
    EXPECT_EQ(Count(who, kind + "Enter"), 1) << who;
    EXPECT_EQ(Count(who, kind + "Stay"), 3) << who;
    EXPECT_EQ(Count(who, kind + "Exit"), 0) << who;
  }
  mover->transform().SetPosition({5, 0, 0});
  // The step that finds the pair apart sends the exit in place of a stay, so the stay count
  // remains at 3.
  Steps(1);
  for (const char* who : {"Zone", "Mover"}) {
    EXPECT_EQ(Count(who, kind + "Exit"), 1) << who;
    EXPECT_EQ(Count(who, kind + "Stay"), 3) << who;
  }
  size_t before = log.size();
  Steps(2);
  EXPECT_EQ(log.size(), before);
  // No more calls is not enough: the world must also have dropped its record of the pair.
  EXPECT_EQ(physics().ContactCount(), 0u);
}

// A trigger on either side gives trigger calls whatever the body types, even with no body at all.
// Two solids need at least one dynamic body. KinematicTriggerOverWall and KinematicAgainstWall
// differ only in the mover's trigger flag, and that alone decides between trigger calls and
// silence. The case name becomes part of the test name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Physics, PairKinds,
    ::testing::Values(PairCase{"StaticZoneKinematicMover", false, BodyType::Static, true, true,
                               BodyType::Kinematic, false, "Trigger"},
                      PairCase{"StaticZoneStaticMover", false, BodyType::Static, true, false,
                               BodyType::Static, false, "Trigger"},
                      PairCase{"StaticBodyZoneStaticBodyMover", true, BodyType::Static, true, true,
                               BodyType::Static, false, "Trigger"},
                      PairCase{"KinematicTriggerOverWall", false, BodyType::Static, false, true,
                               BodyType::Kinematic, true, "Trigger"},
                      PairCase{"TriggerMeetsTrigger", false, BodyType::Static, true, true,
                               BodyType::Kinematic, true, "Trigger"},
                      PairCase{"DynamicAgainstWall", false, BodyType::Static, false, true,
                               BodyType::Dynamic, false, "Collision"},
                      PairCase{"DynamicAgainstDynamic", true, BodyType::Dynamic, false, true,
                               BodyType::Dynamic, false, "Collision"},
                      PairCase{"KinematicAgainstWall", false, BodyType::Static, false, true,
                               BodyType::Kinematic, false, ""}),
    [](const auto& param) { return std::string(param.param.name); });

/// Listens for one kind of contact call only, counting what reaches it.
template <int Kind>
class OneCall : public Component {
 public:
  // Each Kind makes a separate base class and so has its own counter, shared by all components of
  // that type.
  static inline int heard = 0;
};
// The number both names the class and picks its counter. The semicolon that closes the class comes
// from the line using the macro.
#define HB_ONE_CALL(kind, decl)                        \
  class One##kind : public OneCall<kind> {             \
   public:                                             \
    static void Describe(ComponentInfo<One##kind>&) {} \
    decl override { ++heard; }                         \
  }
HB_ONE_CALL(0, void OnTriggerEnter(Collider2D&));
HB_ONE_CALL(1, void OnTriggerStay(Collider2D&));
HB_ONE_CALL(2, void OnTriggerExit(Collider2D&));
HB_ONE_CALL(3, void OnCollisionEnter(Collision2D&));
HB_ONE_CALL(4, void OnCollisionStay(Collision2D&));
HB_ONE_CALL(5, void OnCollisionExit(Collision2D&));
#undef HB_ONE_CALL

// A type is called only for the contact calls it has code for, and for each of those as any
// listener is: a begin, a stay each step, an end.
TEST_F(PhysicsTest, EachContactCallReachesTheTypesWithCodeForIt) {
  auto& registry = ComponentRegistry::Global();
  registry.Add<One0>("OneTriggerEnter");
  registry.Add<One1>("OneTriggerStay");
  registry.Add<One2>("OneTriggerExit");
  registry.Add<One3>("OneCollisionEnter");
  registry.Add<One4>("OneCollisionStay");
  registry.Add<One5>("OneCollisionExit");
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "collision");
    // Each pass gets a new scene, so the trigger wall of the first cannot touch anything in the
    // second.
    scene = std::make_unique<Scene>(engine, "Calls");
    int* counts[] = {&One0::heard, &One1::heard, &One2::heard,
                     &One3::heard, &One4::heard, &One5::heard};
    // The counters are static and outlive the scene, so the first pass would otherwise leak into
    // the second.
    for (int* c : counts) *c = 0;
    GameObject* wall = Object("Wall", {0, 0});
    Box(wall, {2, 2}, trigger);
    GameObject* mover = Object("Mover", {5, 0});
    Body(mover, BodyType::Dynamic);
    Box(mover, {1, 1});
    for (GameObject* o : {wall, mover}) {
      // Both objects carry all six types, so every call is counted once for each side.
      o->AddComponent<One0>(), o->AddComponent<One1>(), o->AddComponent<One2>();
      o->AddComponent<One3>(), o->AddComponent<One4>(), o->AddComponent<One5>();
    }
    Steps(1);
    mover->transform().SetPosition({1.4f, 0, 0});
    Steps(4);  // a begin, then three stays
    mover->transform().SetPosition({5, 0, 0});
    Steps(2);
    // The array holds enter, stay and exit for triggers at 0 to 2 and for collisions at 3 to 5.
    // With two listeners, one begin gives 2, three stays give 6 and one end gives 2.
    int base = trigger ? 0 : 3, other = trigger ? 3 : 0;
    EXPECT_EQ(*counts[base + 0], 2) << "begin, heard on both sides";
    EXPECT_EQ(*counts[base + 1], 6) << "stays";
    EXPECT_EQ(*counts[base + 2], 2) << "end";
    // The other kind must stay silent, although its listeners sit on the same objects.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(*counts[other + k], 0) << k;
  }
}

TEST_F(PhysicsTest, CollisionReportsOtherColliderPointNormalAndImpactVelocity) {
  GameObject* wall = Object("Wall", {0, 0});
  auto* wallBox = Box(wall, {2, 2});
  Probe(wall);
  GameObject* ball = Object("Ball", {3, 0});
  auto* rb = Body(ball, BodyType::Dynamic);
  auto* ballShape = Circle(ball, 0.5f);
  Probe(ball);
  rb->SetVelocity({-10, 0});
  // At 10 units per second and 0.02 seconds a step, the ball covers 0.2 a step. The gap of 1.5
  // closes in about eight steps, so 15 are enough.
  Steps(15);
  ASSERT_EQ(Count("Ball", "CollisionEnter"), 1);
  for (auto& r : log) {
    if (r.what != "CollisionEnter") continue;
    const Collision2D& c = r.collision;
    if (r.who == "Ball") {
      // From the listener's view, collider is the other side and otherCollider is its own.
      EXPECT_EQ(c.collider, wallBox);
      EXPECT_EQ(c.otherCollider, ballShape);
      EXPECT_NEAR(c.normal.x, 1, 1e-4) << "from the wall towards the ball";
      EXPECT_NEAR(c.point.x, 1, 0.05);
      // This is the speed before the hit was resolved, taken as the listener's velocity minus the
      // other's: -10 for the ball and 10 for the wall.
      EXPECT_NEAR(c.relativeVelocity.x, -10, 0.5) << "how fast the ball came in";
      // The wall has a collider but no Rigidbody2D, so there is none to report.
      EXPECT_EQ(c.rigidbody(), nullptr);
    } else {
      EXPECT_EQ(c.collider, ballShape);
      EXPECT_EQ(&c.gameObject(), ball);
      EXPECT_EQ(c.rigidbody(), rb);
      EXPECT_NEAR(c.normal.x, -1, 1e-4);
      EXPECT_NEAR(c.relativeVelocity.x, 10, 0.5);
    }
  }
  EXPECT_LT(ball->transform().Position().x, 1.6f) << "the ball stopped at the wall";
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeverTouchAndChangingTheTableEndsContacts) {
  GameObject* wall = Object("Wall", {0, 0});
  wall->SetLayer(5);
  Box(wall, {2, 2});
  Probe(wall);
  GameObject* zone = Object("Zone", {0, 3});
  zone->SetLayer(5);
  Box(zone, {2, 2}, true);
  Probe(zone);
  GameObject* ghost = Object("Ghost", {1.3f, 0});
  ghost->SetLayer(3);
  Body(ghost, BodyType::Dynamic);
  Box(ghost, {1, 1});
  Probe(ghost);
  // Set before the first step, because the ghost already overlaps the wall by 0.2 and would
  // otherwise be pushed out. The order of the two layers does not matter, as the swapped query
  // shows.
  physics().IgnoreLayerCollision(3, 5);
  EXPECT_TRUE(physics().GetIgnoreLayerCollision(5, 3));
  Steps(2);
  EXPECT_TRUE(log.empty());
  EXPECT_NEAR(ghost->transform().Position().x, 1.3f, 1e-5) << "not pushed out of the wall";
  ghost->transform().SetPosition({0.3f, 2.5f, 0});  // inside the zone
  Steps(2);
  EXPECT_TRUE(log.empty());

  // Allowed again: the pair begins; ignored again while touching: it ends at the next step.
  physics().IgnoreLayerCollision(3, 5, false);
  // Nothing has moved, so the begin comes from the changed table alone.
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Ghost", "TriggerEnter"), 1);
  physics().IgnoreLayerCollision(5, 3);
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Ghost", "TriggerExit"), 1);

  // The object's own layer is read every step too.
  ghost->transform().SetPosition({1.4f, 0, 0});
  // The table still ignores layers 3 and 5. Moving the ghost to layer 0 is what lets it hit the
  // wall, and moving it back ends the contact.
  ghost->SetLayer(0);
  Steps(1);
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
  ghost->SetLayer(3);
  Steps(1);
  EXPECT_EQ(Count("Wall", "CollisionExit"), 1);
}

TEST_F(PhysicsTest, EventsOfAStepComeEndsFirstThenBeginsThenStaysSideAFirst) {
  // Registration order: A, B, C, then the player.
  GameObject* a = Object("A", {0, 0});
  Box(a, {1, 1}, true);
  Probe(a);
  GameObject* b = Object("B", {3, 0});
  Box(b, {1, 1}, true);
  Probe(b);
  GameObject* c = Object("C", {6, 0});
  Box(c, {1, 1}, true);
  Probe(c);
  GameObject* p = Object("P", {0, 0});
  Body(p, BodyType::Kinematic);
  // Four wide, so it covers x from -2 to 2, while B starts at 2.5.
  Box(p, {4, 1});  // spans A only at first
  Probe(p);
  Steps(1);
  // A was created first and is told first, although the player is the one with a body.
  ASSERT_EQ(Lines(), (std::vector<std::string>{"A:TriggerEnter:P", "P:TriggerEnter:A"}));
  log.clear();
  // Now it leaves A, enters B and C at once.
  p->transform().SetPosition({4.5f, 0, 0});
  // The player now covers 2.5 to 6.5, reaching B and C but no longer A. The log was cleared, so
  // the lines below come from this step alone.
  Steps(1);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"A:TriggerExit:P", "P:TriggerExit:A", "B:TriggerEnter:P",
                                      "P:TriggerEnter:B", "C:TriggerEnter:P", "P:TriggerEnter:C"}));
  log.clear();
  p->transform().SetPosition({3.0f, 0, 0});  // leaves C, stays on B
  // Covering 1 to 5 keeps B and drops C. The end for C goes out before the stay for B, although B
  // was created earlier.
  Steps(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"C:TriggerExit:P", "P:TriggerExit:C",
                                               "B:TriggerStay:P", "P:TriggerStay:B"}));
}

}  // namespace
}  // namespace hb::test
