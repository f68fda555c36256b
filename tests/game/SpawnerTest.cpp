// Spawners and teleporters: the one-shot ambush, the teleport's monster table and its
// cancellation, object teleports, and the scatter.
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/RandomRadius.hpp"
#include "enemies/SpawnEnemy.hpp"
#include "enemies/Teleport.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Rng.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

// Sets up one ambush per test. The handle self turns false once the ambush object is gone; the raw
// spawner pointer does not, so it must not be used after the ambush has fired.
class AmbushTest : public test::GameFixture {
 protected:
  /// An ambush with `points` spawn points at x = 0, 1, 2 ... and two kinds of enemy.
  void Ready(size_t points, bool withEnemies = true) {
    Build([&] {
      GameObject* zone = scene->CreateObject("Ambush");
      spawner = zone->AddComponent<SpawnEnemy>();
      self = zone;
      for (size_t i = 0; i < points; ++i) {
        GameObject* p = scene->CreateObject("Point" + std::to_string(i));
        // The x position equals the point's index, which lets a test tell from an enemy's position
        // which point it came from. The 30 degree turn is there to show that enemies do not take
        // over their point's rotation.
        p->transform().SetPosition({static_cast<float>(i), 3, 0});
        p->transform().SetRotation(30);
        spawner->SpawnPoint.push_back(p);
      }
      if (withEnemies) spawner->EnemyPrefabs = {{"Zombie"}, {"Droid"}};
    });
    Template("Zombie");
    Template("Droid");
    // This first frame lets the ambush start and check its set-up, so any complaint about bad
    // fields is logged before Ready returns.
    Step();
  }
  /// The enemies placed, in creation order.
  std::vector<GameObject*> Placed() const {
    std::vector<GameObject*> out;
    for (auto& o : scene->Objects())
      if ((o->Name() == "Zombie" || o->Name() == "Droid") && !o->IsBeingDestroyed())
        out.push_back(o.get());
    return out;
  }

  SpawnEnemy* spawner = nullptr;
  Handle<GameObject> self;
};

class AmbushByTagTest : public AmbushTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AmbushByTagTest, ThePlayerOrAnAllyFillsElevenPointsOnceWithOneDrawPerPoint) {
  Ready(13);  // points past the eleventh are never used
  // The draws the ambush should make: one per point, in index order.
  Rng expected(77);
  // The touch only arms the ambush; the enemies come from its next Update. The toucher is created
  // before the generator is seeded, so creating it cannot shift the draws.
  spawner->OnTriggerEnter(Toucher(GetParam()));
  // Run the ambush's own step alone, so no other draw of the frame comes between.
  engine.rng().Seed(77);
  spawner->Update();
  Step();
  std::vector<GameObject*> placed = Placed();
  ASSERT_EQ(placed.size(), 11u);
  for (size_t i = 0; i < placed.size(); ++i) {
    // Both generators start from seed 77 and must be read in the same order, one Range(0, 2) per
    // point. An extra or missing draw in the ambush would put the names out of step from that
    // point on.
    EXPECT_EQ(placed[i]->Name(), expected.Range(0, 2) == 0 ? "Zombie" : "Droid") << i;
    EXPECT_EQ(placed[i]->transform().Position().x, static_cast<float>(i));
    EXPECT_EQ(placed[i]->transform().Position().y, 3.0f);
    EXPECT_EQ(placed[i]->transform().Rotation(), 0.0f) << "no rotation";
  }
  EXPECT_FALSE(self) << "the ambush removes itself";
  Step(5);
  EXPECT_EQ(Placed().size(), 11u) << "it fires once";
}

INSTANTIATE_TEST_SUITE_P(Tags, AmbushByTagTest, ::testing::Values("Player", "Altri"));

TEST_F(AmbushTest, OtherVisitorsAndADisarmedAmbushPlaceNothing) {
  Ready(11);
  spawner->OnTriggerEnter(Toucher("Enemy"));
  spawner->OnTriggerEnter(Toucher("Bullet"));
  Step();
  EXPECT_TRUE(Placed().empty());
  // False is the disarmed state here, whatever the name suggests: the other tests leave the field
  // alone and the ambush fires.
  spawner->StopSpawn = false;
  spawner->OnTriggerEnter(Toucher("Player"));
  Step();
  EXPECT_TRUE(Placed().empty());
  EXPECT_TRUE(self);
}

// One faulty set-up; field is the SpawnEnemy field that the log line has to name.
struct RefusedCase {
  const char* name;
  size_t points;
  bool withEnemies;
  const char* field;
};

class AmbushRefusedTest : public AmbushTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(AmbushRefusedTest, ABadSetUpIsReportedOnceNamingTheObjectAndFieldAndNeverFires) {
  const RefusedCase& c = GetParam();
  // The capture must exist before Ready, because the report is logged during the frame that Ready
  // steps.
  test::LogCapture log;
  Ready(c.points, c.withEnemies);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("\"Ambush\""), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(std::string("SpawnEnemy.") + c.field), std::string::npos)
      << log.lines[0];
  spawner->OnTriggerEnter(Toucher("Player"));
  Step(3);
  EXPECT_TRUE(Placed().empty());
  EXPECT_TRUE(self);
}

// Each row breaks one thing, so exactly one line is expected: ten points is one short of the
// eleven needed, and the row without enemies has enough points. The names become test name
// suffixes, so they may not contain spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(SetUps, AmbushRefusedTest,
                         ::testing::Values(RefusedCase{"TenPoints", 10, true, "SpawnPoint"},
                                           RefusedCase{"NoPoints", 0, true, "SpawnPoint"},
                                           RefusedCase{"NoEnemies", 11, false, "EnemyPrefabs"}),
                         [](const auto& p) { return std::string(p.param.name); });

class TeleportTest : public test::GameFixture {
 protected:
  // Makes a teleport at (2, -1) that places a monster, or an object when monster is false. The
  // renderer and animator are added so that the tests of its end can see whether they are removed.
  Teleport* Ready(bool monster = true) {
    Build();
    for (std::string_view m : Teleport::kMonsters) Template(std::string(m));
    Template("Crate");
    GameObject* t = scene->CreateObject("Teleport");
    t->transform().SetPosition({2, -1, 0});
    t->AddComponent<SpriteRenderer>();
    t->AddComponent<Animator>();
    self = t;
    Teleport* tp = t->AddComponent<Teleport>();
    tp->MonsterSpown = monster;
    return tp;
  }
  // Sums over the whole table, so a monster of the wrong kind is counted too and cannot go
  // unnoticed.
  int Monsters() const {
    int n = 0;
    for (std::string_view m : Teleport::kMonsters) n += Count(std::string(m));
    return n;
  }
  /// The last object of that name (template names hold slashes, which Find reads as a path).
  GameObject* Named(std::string_view name) const {
    GameObject* found = nullptr;
    for (auto& o : scene->Objects())
      if (o->Name() == name && !o->IsBeingDestroyed()) found = o.get();
    return found;
  }
  Handle<GameObject> self;
};

// The monsters by index, as the arenas, hordes and the octopus boss name them.
constexpr std::string_view kMonsterNames[] = {"MonsterDistance_ORDA/Enemy_Droide",
                                              "MonsterDistance_ORDA/Enemy_Droide_Red",
                                              "MonsterDistance_ORDA/Enemy_FlyRobot",
                                              "MonsterDistance_ORDA/Enemy_GreenOK",
                                              "MonsterDistance_ORDA/Enemy_Robot",
                                              "Zombie1L",
                                              "Zombie2L",
                                              "Zombie3L",
                                              "MonsterDistance_ORDA/Enemy_Droid_Small"};

TEST_F(TeleportTest, PlacesTheMonsterOfItsIndexAtTheFlashAndNothingOutsideTheTable) {
  Teleport* tp = Ready();
  for (std::string_view m : kMonsterNames) Template(std::string(m));
  // The sizes must agree before the loop indexes the expected names. Comparing with a list written
  // out here catches a reordered table, which would change what a stored index means.
  ASSERT_EQ(std::size(Teleport::kMonsters), std::size(kMonsterNames));
  // Runs one step past each end of the valid range 0 to 8. Index 5, for example, must give
  // Zombie1L, while -1 and 9 give nothing.
  for (int index = -1; index <= 9; ++index) {
    tp->randomEnemy = index;
    tp->InstanziaEnemy();
    // Counted after the call and before the frame: InstanziaEnemy only raises a request, and the
    // monster appears in the next step. The request is cleared even when the index is outside the
    // table, so the same teleport serves every round.
    const int before = Monsters();
    Step();
    const bool inTable = index >= 0 && index <= 8;
    EXPECT_EQ(Monsters() - before, inTable ? 1 : 0) << index;
    if (inTable) {
      EXPECT_EQ(Teleport::Monster(index), kMonsterNames[index]) << index;
      GameObject* m = Named(kMonsterNames[index]);
      ASSERT_NE(m, nullptr) << kMonsterNames[index];
      EXPECT_EQ(m->transform().Position().x, 2.0f);
      EXPECT_EQ(m->transform().Position().y, -1.0f);
    }
    EXPECT_FALSE(tp->Instanzia) << "one monster per flash";
  }
}

TEST_F(TeleportTest, DrawsItsIndexOnItsFirstFrameFromItsRange) {
  Ready();
  std::vector<Teleport*> any, zombies;
  for (int i = 0; i < 300; ++i) {
    Teleport* tp = scene->CreateObject("Teleport")->AddComponent<Teleport>();
    // -5 is outside both ranges, so a teleport that never drew would show up as an extra value in
    // the sets below.
    tp->randomEnemy = -5;
    // Half of the 300 teleports use each flag. With 150 even draws over nine values, the chance of
    // missing one is well under one in a million, so the exact set comparison is dependable.
    if (i % 2) {
      tp->randomizza = true;
      any.push_back(tp);
    } else {
      tp->RandomizzaZombie = true;
      zombies.push_back(tp);
    }
  }
  Step();
  std::set<int> drawnAny, drawnZombies;
  for (Teleport* tp : any) drawnAny.insert(tp->randomEnemy);
  for (Teleport* tp : zombies) drawnZombies.insert(tp->randomEnemy);
  EXPECT_EQ(drawnAny, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(drawnZombies, (std::set<int>{5, 6, 7, 8})) << "the small droid is among the zombies";
  EXPECT_FALSE(any[0]->randomizza) << "drawn once";
  EXPECT_FALSE(zombies[0]->RandomizzaZombie);
}

TEST_F(TeleportTest, LandingInSlimeCancelsItAtOnce) {
  Teleport* tp = Ready();
  // A valid index, so that the missing monster can only be due to the cancellation.
  tp->randomEnemy = 5;
  tp->OnTriggerEnter(Toucher("Coll_Melma"));
  EXPECT_TRUE(tp->disattiva);
  // The flash may still ask for its monster after the cancellation. The object lasts until the
  // next step, so this call is legal, but the request must come to nothing.
  tp->InstanziaEnemy();
  Step();
  EXPECT_EQ(Monsters(), 0);
  EXPECT_FALSE(self);
}

TEST_F(TeleportTest, OtherZonesDoNotCancelIt) {
  Teleport* tp = Ready();
  tp->OnTriggerEnter(Toucher("Player"));
  Step();
  EXPECT_FALSE(tp->disattiva);
  EXPECT_TRUE(self);
}

TEST_F(TeleportTest, AnArenaObjectTeleportKeepsItsObjectAfterItsEnd) {
  Teleport* tp = Ready(false);
  tp->OggettoDaSpawnare = {"Crate"};
  tp->OggettiArena = true;
  tp->InstanziaEnemy();
  Step();
  GameObject* crate = Named("Crate");
  ASSERT_NE(crate, nullptr);
  // As a child of the teleport the crate would be destroyed along with it, which is why the end of
  // an arena teleport strips the components and keeps the object.
  EXPECT_EQ(crate->transform().Parent(), &self->transform());
  EXPECT_EQ(crate->transform().Position().x, 2.0f);
  EXPECT_EQ(Monsters(), 0);
  tp->dex();
  Step();
  ASSERT_TRUE(self) << "the teleport object stays, holding the crate";
  EXPECT_EQ(self->GetComponent<Teleport>(), nullptr);
  EXPECT_EQ(self->GetComponent<Animator>(), nullptr);
  EXPECT_EQ(self->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_EQ(Count("Crate"), 1);
}

TEST_F(TeleportTest, APlainObjectTeleportGoesAndLeavesItsObjectBehind) {
  Teleport* tp = Ready(false);
  tp->OggettoDaSpawnare = {"Crate"};
  tp->InstanziaEnemy();
  Step();
  EXPECT_EQ(Count("Crate"), 1);
  // Without OggettiArena the crate has no parent, so it outlives the teleport when dex removes the
  // whole object.
  EXPECT_EQ(Named("Crate")->transform().Parent(), nullptr);
  tp->dex();
  Step();
  EXPECT_FALSE(self);
  EXPECT_EQ(Count("Crate"), 1);
}

TEST_F(TeleportTest, TheShippedTeleportPlacesOneMonsterAtItsFlashAndGoes) {
  Build();
  for (std::string_view m : Teleport::kMonsters) Template(std::string(m));
  GameObject* t = scene->Instantiate("Teleport", {1, 1, 0}, 0.0f);
  ASSERT_NE(t, nullptr);
  self = t;
  Teleport* tp = t->GetComponent<Teleport>();
  // This has to happen before the first frame, when the draw would overwrite the index set below.
  tp->randomizza = false;  // the template draws from the whole table; pin one
  tp->randomEnemy = 6;
  // The test calls neither InstanziaEnemy nor dex; the template's own run has to cause both the
  // placing and the removal within three seconds. Afterwards tp is no longer valid, and only the
  // handle may be asked.
  StepSeconds(3);
  EXPECT_EQ(Monsters(), 1);
  EXPECT_EQ(Count("Zombie2L"), 1);
  EXPECT_FALSE(self) << "its animation's end removes it";
}

class ScatterTest : public test::GameFixture {};

TEST_F(ScatterTest, PlacesOneCopyAFrameWithinItsRadiusOfTheSceneOrigin) {
  RandomRadius* scatter = nullptr;
  Build([&] {
    GameObject* o = scene->CreateObject("Scatter");
    // Far from the origin on purpose: copies placed around the scatter object itself would lie
    // about 70 units out and fail the radius check.
    o->transform().SetPosition({50, 50, 0});
    scatter = o->AddComponent<RandomRadius>();
    scatter->Prefabs = {"Crate"};
    scatter->radius = 2;
  });
  Template("Crate");
  Step(5);
  EXPECT_EQ(Count("Crate"), 0) << "off until switched on";
  scatter->Instanza = true;
  // The switch stays on after a copy is placed, so 30 frames give 30 copies.
  Step(30);
  EXPECT_EQ(Count("Crate"), 30);
  for (auto& o : scene->Objects())
    if (o->Name() == "Crate") {
      Vec3 p = o->transform().Position();
      // The small margin allows for float rounding on copies that land right at the edge.
      EXPECT_LE(std::sqrt(p.x * p.x + p.y * p.y), 2.0f + 1e-4f);
    }
}

}  // namespace
}  // namespace hb
