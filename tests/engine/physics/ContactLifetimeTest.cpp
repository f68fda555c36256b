#include <string>
#include <vector>

#include "engine/physics/PhysicsTestScene.hpp"

namespace hb::test {
namespace {

/// A static trigger zone and a kinematic player moved by its transform.
class ZoneTest : public PhysicsTest {
 protected:
  ZoneTest() {
    zone = Object("Zone", {0, 0});
    zoneBox = Box(zone, {2, 2}, true);
    zoneProbe = Probe(zone);
    player = Object("Player", {5, 0});
    Body(player, BodyType::Kinematic);
    playerBox = Box(player, {1, 1});
    playerProbe = Probe(player);
  }
  void In() { player->transform().SetPosition({0, 0, 0}); }
  void Out() { player->transform().SetPosition({5, 0, 0}); }

  GameObject* zone;
  BoxCollider2D* zoneBox;
  ContactProbe* zoneProbe;
  GameObject* player;
  BoxCollider2D* playerBox;
  ContactProbe* playerProbe;
};

TEST_F(ZoneTest, ZoneSwitchedOffOnEntryEndsWhenThePlayerWalksOutAndRearms) {
  zoneProbe->onContact = [this](const std::string& what, Collider2D&) {
    if (what == "TriggerEnter") zoneBox->SetEnabled(false);
    if (what == "TriggerExit") zoneBox->SetEnabled(true);
  };
  In();
  Steps(4);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Player", "TriggerEnter"), 1) << "the event of the step still reaches both";
  EXPECT_EQ(Count("Zone", "TriggerStay"), 0) << "switched off: no stays";
  EXPECT_EQ(Count("Player", "TriggerStay"), 0);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 0) << "still overlapping: no end yet";
  Out();
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1) << "the zone's own script hears the end";
  EXPECT_EQ(Count("Player", "TriggerExit"), 1);
  In();
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 2) << "re-armed by the exit";
}

TEST_F(ZoneTest, ReenabledInsideSendsNoSecondBegin) {
  In();
  Steps(1);
  zoneBox->SetEnabled(false);
  Steps(3);
  EXPECT_EQ(Count("Zone", "TriggerStay"), 0);
  zoneBox->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Player", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Zone", "TriggerStay"), 2) << "stays resume";
  EXPECT_EQ(Count("Zone", "TriggerExit"), 0);
}

TEST_F(ZoneTest, HiddenPlayerGoesSilentAndItsEndComesWhenItLeavesWhileHidden) {
  In();
  Steps(2);
  player->SetActive(false);
  Steps(3);
  EXPECT_EQ(Count("Zone", "TriggerStay"), 1) << "only the stay before it was hidden";
  EXPECT_EQ(Count("Zone", "TriggerExit"), 0);
  // Shown again inside: the contact goes on, with no second begin.
  player->SetActive(true);
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Zone", "TriggerStay"), 2);
  // Hidden and moved out: the zone hears the end, the hidden player nothing.
  player->SetActive(false);
  Out();
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Player", "TriggerExit"), 0);
}

TEST_F(ZoneTest, RemovalMidContactEndsForTheOtherSideOnly) {
  In();
  Steps(2);
  scene->Destroy(player);
  Steps(1);  // removed at the end of this frame
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Player", "TriggerExit"), 0);
  size_t n = log.size();
  Steps(2);
  EXPECT_EQ(log.size(), n);
  EXPECT_EQ(physics().ContactCount(), 0u);
}

// Several in the zone, two removed in one frame: only their contacts end, the others carry on
// in their order and end once when they leave.
TEST_F(ZoneTest, RemovingSomeOfManyInAZoneLeavesTheOthersContacts) {
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 4; ++i) {
    GameObject* o = Object("P" + std::to_string(i), {0.2f * static_cast<float>(i), 0});
    Body(o, BodyType::Kinematic);
    Box(o, {0.5f, 0.5f});
    Probe(o);
    crowd.push_back(o);
  }
  Steps(2);
  EXPECT_EQ(physics().ContactCount(), 4u);
  scene->Destroy(crowd[1]);
  scene->Destroy(crowd[2]);
  Steps(1);
  EXPECT_EQ(physics().ContactCount(), 2u) << "counted before the next step sweeps them out";
  EXPECT_EQ(Count("Zone", "TriggerExit"), 2);
  log.clear();
  Steps(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Zone:TriggerStay:P0", "P0:TriggerStay:Zone",
                                               "Zone:TriggerStay:P3", "P3:TriggerStay:Zone"}));
  crowd[3]->transform().SetPosition({6, 0, 0});
  Steps(2);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("P3", "TriggerExit"), 1);
  EXPECT_EQ(physics().ContactCount(), 1u);
}

TEST_F(ZoneTest, RemovingTheZoneOrOnlyItsColliderEndsForThePlayer) {
  In();
  Steps(1);
  scene->Destroy(zoneBox);
  Steps(1);
  EXPECT_EQ(Count("Player", "TriggerExit"), 1);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 0) << "the side being removed hears nothing";
  // A disabled zone is still in contact; removing it ends that contact too.
  auto* second = Box(zone, {2, 2}, true);
  Steps(1);
  EXPECT_EQ(Count("Player", "TriggerEnter"), 2);
  second->SetEnabled(false);
  Steps(1);
  scene->Destroy(zone);
  Steps(1);
  EXPECT_EQ(Count("Player", "TriggerExit"), 2);
}

TEST_F(ZoneTest, EveryBufferedEventIsDeliveredWhateverTheHandlersDo) {
  // Two zones on one spot, on a layer that ignores itself.
  GameObject* second = Object("Second", {0, 0});
  Box(second, {2, 2}, true);
  Probe(second);
  zone->SetLayer(4);
  second->SetLayer(4);
  physics().IgnoreLayerCollision(4, 4);
  // The first zone's handler switches the player's collider off, hides the player and
  // destroys the second zone; the rest of the step's events still go out.
  zoneProbe->onContact = [this, second](const std::string& what, Collider2D& other) {
    if (what != "TriggerEnter") return;
    other.SetEnabled(false);
    other.gameObject().SetActive(false);
    scene->Destroy(second);
  };
  In();
  Steps(1);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"Zone:TriggerEnter:Player", "Player:TriggerEnter:Zone",
                                      "Player:TriggerEnter:Second", "Second:TriggerEnter:Player"}));
}

TEST_F(PhysicsTest, ContactsReachTheObjectOfABodyOnAnAncestor) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  GameObject* ship = Object("Ship", {5, 0});
  auto* rb = Body(ship, BodyType::Kinematic);
  Box(ship, {1, 1});
  Probe(ship);
  GameObject* hull = Object("Hull", {5.8f, 0}, ship);
  auto* hullBox = Box(hull, {0.5f, 0.5f});
  Probe(hull);
  GameObject* cargo = Object("Cargo", {5.8f, 0.6f}, hull);  // body two levels up
  Box(cargo, {0.2f, 0.2f}, true);
  Probe(cargo);
  Steps(2);
  EXPECT_EQ(hullBox->AttachedRigidbody(), rb);
  EXPECT_TRUE(log.empty()) << "colliders of one body never touch each other";
  ship->transform().SetPosition({0, 0, 0});
  Steps(1);
  // Each of the ship's three colliders meets the zone; the ship hears all three, the hull
  // its own, the cargo its own; the hull (between cargo and ship) does not hear the cargo's.
  EXPECT_EQ(Count("Ship", "TriggerEnter"), 3);
  EXPECT_EQ(Count("Hull", "TriggerEnter"), 1);
  EXPECT_EQ(Count("Cargo", "TriggerEnter"), 1);
}

TEST_F(PhysicsTest, DisabledComponentStillHearsContactsHiddenOneDoesNot) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  ContactProbe* off = Probe(zone);
  GameObject* mover = Object("Mover", {0, 0});
  Box(mover, {1, 1});
  GameObject* child = Object("Watcher", {0, 0}, zone);
  Probe(child);
  Steps(1);  // both wake and start
  off->SetEnabled(false);
  mover->transform().SetPosition({0.1f, 0, 0});
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 1) << "a disabled component hears contacts";
  EXPECT_EQ(Count("Watcher", "TriggerEnter"), 0) << "only the collider's own object hears";
}

TEST_F(PhysicsTest, DroppingTheSceneInMidContactCallsNoHandler) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {2, 2}, true);
  Probe(zone);
  GameObject* mover = Object("Mover", {0, 0});
  Body(mover, BodyType::Dynamic);
  Box(mover, {1, 1});
  Probe(mover);
  GameObject* wall = Object("Wall", {1.4f, 0});
  Box(wall, {1, 1});
  Steps(3);
  size_t n = log.size();
  ASSERT_GT(n, 0u);
  scene.reset();
  EXPECT_EQ(log.size(), n);
}

}  // namespace
}  // namespace hb::test
