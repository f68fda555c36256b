/*
 * Checks how the game manager loads its state from the store, changes it during play and writes it
 * back. A test seeds the store first, then calls Build, which creates the manager and the player
 * from those values, and then steps frames for whatever happens at start or after a delay. Several
 * tests compare the field in memory with the stored key, because the two can differ on purpose.
 * The store belongs to the engine, so it survives when a test replaces the scene.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "story/MessaggioScript.hpp"
#include "support/GameFixture.hpp"

namespace hb {
namespace {

using test::GameFixture;

class GameManagerTest : public GameFixture {};

TEST_F(GameManagerTest, FreshStoreStartsWithDefaultsAndThreeHearts) {
  Build();
  Step();
  EXPECT_EQ(gm->PlayerVitaMassima, 3);
  EXPECT_EQ(player->VitaMassima, 3) << "the player reads the containers when it is created";
  EXPECT_EQ(gm->ArmaSpeciale6, 1) << "weapon 20 is everyone's from the start";
  EXPECT_EQ(gm->ArmaSpeciale1, 0);
  EXPECT_EQ(gm->Punteggio, 0);
  // The empty weapon slot counts as worn out: weapon 1 with full wear, and the keys written.
  EXPECT_EQ(gm->numeroArma, 1);
  EXPECT_EQ(gm->ResistenzaWeapon, 100.0f);
  EXPECT_EQ(store().GetInt("numeroArma"), 1);
  EXPECT_EQ(store().GetFloat("ResistenzaWeapon"), 100.0f);
}

TEST_F(GameManagerTest, StoredHeartContainersBelowThreeBecomeThree) {
  for (int stored : {0, 1, 2, 3, 7}) {
    // A new scene per value makes the manager load again. The value has to be stored before Build,
    // which is when it is read.
    scene = std::make_unique<Scene>(engine, "Test");
    store().SetInt("PlayerVitaMassima", stored);
    Build();
    Step();
    EXPECT_EQ(gm->PlayerVitaMassima, std::max(3, stored)) << "stored " << stored;
  }
}

TEST_F(GameManagerTest, ExtraContainerStopsAtTenAndRefillsHealth) {
  store().SetInt("PlayerVitaMassima", 9);
  Build();
  Step();
  gm->VitaMassimaP();
  EXPECT_EQ(gm->PlayerVitaMassima, 10);
  EXPECT_EQ(store().GetInt("PlayerVitaMassima"), 10);
  // The refill is not immediate. Health is checked only after this short wait.
  StepSeconds(0.2);
  EXPECT_EQ(player->Health, 10);
  gm->VitaMassimaP();
  EXPECT_EQ(gm->PlayerVitaMassima, 10);
}

// From Level2 to Level11 the result is the number in the name minus one, so Level10 gives 9. The
// other names end at 10. One manager runs through the rows in order, so each row starts from the
// result of the row before it, and the final Level3 shows that the value can come down again.
TEST_F(GameManagerTest, NumberLevelFollowsTheNextLevelName) {
  Build();
  struct Case {
    const char* next;
    int expected;
  } cases[] = {{"Level2", 1}, {"Level10", 9},  {"Level11", 10}, {"Level1", 10},
               {"Menu", 10},  {"Level12", 10}, {"Level3", 2}};
  for (const Case& c : cases) {
    gm->Prossimolivello = c.next;
    gm->NumberLevel();
    EXPECT_EQ(gm->NumeroLivello, c.expected) << c.next;
  }
}

// Two kills raise the counter to 2 but report once. Each kill adds a varying score, so the total
// is checked as a range for two kills, up to 2 x 249.
TEST_F(GameManagerTest, FirstKillOfTheSceneIsReportedAndScoreIsStored) {
  Build();
  Step();
  gm->NemicoUcciso();
  gm->NemicoUcciso();
  EXPECT_EQ(gm->EnemyConteggio, 2);
  EXPECT_EQ(
      std::count(service->Reported().begin(), service->Reported().end(), "TroveoPrimoOmicidio"), 1);
  EXPECT_GE(gm->Punteggio, 200);
  EXPECT_LE(gm->Punteggio, 2 * 249);
  EXPECT_EQ(store().GetInt("Punteggio"), gm->Punteggio);
  // A new scene counts its first kill again: the counter is never stored.
  scene = std::make_unique<Scene>(engine, "Again");
  Build();
  Step();
  gm->NemicoUcciso();
  EXPECT_EQ(service->Reported().back(), "TroveoPrimoOmicidio");
}

// A call that reports moves the counter in memory one step further than the stored one. The first
// call stores 1 and leaves 2 in memory. The second reports nothing and brings both to 3. The third
// starts from 3 and reports the second trophy.
TEST_F(GameManagerTest, SecretAreasReportOnFirstFourthSeventh) {
  Build();
  Step();
  gm->SecretAreaScoperte();
  EXPECT_EQ(store().GetInt("AreaSegreta"), 1);
  EXPECT_EQ(gm->AreaSegreta, 2);
  gm->SecretAreaScoperte();
  EXPECT_EQ(store().GetInt("AreaSegreta"), 3);
  EXPECT_EQ(gm->AreaSegreta, 3);
  EXPECT_EQ(service->Reported(), (std::vector<std::string>{"TrofeoAreAsegrete1"}));
  gm->SecretAreaScoperte();
  EXPECT_EQ(service->Reported().back(), "TrofeoAreAsegrete2");
}

TEST_F(GameManagerTest, LevelOneReportsFirstImpactAtEveryStart) {
  // The level is set while the scene is being built, so it is in place when the manager starts.
  Build([&] { gm->Level = 1; });
  Step();
  // Comparing the whole list also shows that nothing else is reported at the start of the level.
  EXPECT_EQ(service->Reported(), (std::vector<std::string>{"TrofeoPrimoImpatto"}));
}

TEST_F(GameManagerTest, ArenaLoadoutIsRestoredAndHeartsClamped) {
  // This flag asks for the loadout that was put aside. NumeroArma1 and NumeroArma2 hold that
  // loadout, while numeroArma, spelled with a small n, is the weapon in use.
  store().SetInt("arenaMode", 1);
  store().SetInt("NumeroArma1", 7);
  store().SetInt("NumeroArma2", 3);
  store().SetInt("PlayerVitaMassima", 6);
  store().SetFloat("ResistenzaWeapon", 50);  // wear is not kept aside: it stays as it was
  // playerVita never stored: restoring it must not leave the player without hearts.
  Build();
  Step();
  EXPECT_EQ(gm->arenaMode, 0);
  EXPECT_EQ(store().GetInt("arenaMode"), 0);
  EXPECT_EQ(gm->numeroArma, 7);
  EXPECT_EQ(gm->SecondaArma, 3);
  EXPECT_EQ(store().GetInt("numeroArma"), 7);
  // The stored 6 does not survive: the restored hearts replace it and are then raised to the
  // minimum of 3.
  EXPECT_EQ(gm->PlayerVitaMassima, 3);
  EXPECT_EQ(store().GetInt("PlayerVitaMassima"), 3) << "and so does the store";
}

// The hold starts with the first frame and lasts TempoBloccoPlayer seconds. Both the manager's
// flag and the player's have to clear.
TEST_F(GameManagerTest, HeldPlayerIsReleasedByTheFirstScheduledRelease) {
  Build([&] {
    gm->PlayerBlock = true;
    gm->TempoBloccoPlayer = 0.5f;
  });
  Step();
  EXPECT_TRUE(player->StopPlayer);
  StepSeconds(0.5);
  EXPECT_FALSE(gm->PlayerBlock);
  EXPECT_FALSE(player->StopPlayer);
}

TEST_F(GameManagerTest, SceneChangeStoresTheStarsFirst) {
  Build();
  Step();
  // Changed in memory only, so the stored 2 can only come from the scene change.
  gm->StelleLV3 = 2;
  gm->CambiaScena("Level1");
  EXPECT_EQ(store().GetInt("StelleLV3"), 2);
  // This count was not touched by the test. Finding its key shows that the stars are written as a
  // set, not just the one that changed.
  EXPECT_TRUE(engine.store().HasKey("StelleLV10"));
}

TEST_F(GameManagerTest, StoredWeaponOutsideTheTableReadsAsOne) {
  store().SetInt("numeroArma", 57);
  store().SetInt("SecondaArma", -4);
  // Wear is stored so that the weapon slot does not count as worn out, which also gives weapon 1.
  // The 1 expected here comes from 57 and -4 lying outside the table.
  store().SetFloat("ResistenzaWeapon", 50);
  Build();
  EXPECT_EQ(gm->numeroArma, 1);
  EXPECT_EQ(gm->SecondaArma, 1);
}

// The key in the store has an accent and the field does not. Both directions are checked, since a
// key spelled differently in either one would lose the player's setting.
TEST_F(GameManagerTest, SubtitleSpeedKeepsItsAccentedKey) {
  store().SetFloat("VelocitàSottotitoli", -1.0f);
  Build();
  EXPECT_EQ(gm->VelocitaSottotitoli, -1.0f);
  gm->VelocitaSottotitoli = 1.0f;
  gm->SalvaVelocitaSottotitoli();
  EXPECT_EQ(store().GetFloat("VelocitàSottotitoli"), 1.0f);
}

// One counter and one number of events. Memory and store have separate expected values, because
// the event that reports can leave them apart.
struct CounterCase {
  const char* name;
  void (*op)(GameManager&);
  const char* key;
  int calls;             // events in a row from a fresh store
  const char* reported;  // the achievement the last event reports, or ""
  int memory;            // the counter in memory afterwards
  int stored;            // and in the store
};

class AchievementCounterTest : public GameFixture,
                               public ::testing::WithParamInterface<CounterCase> {};

TEST_P(AchievementCounterTest, CountsStoresAndReportsAtItsThresholds) {
  const CounterCase& c = GetParam();
  Build([&] { gm->Level = 9; });
  Step();
  // Reports made at the start of the level are left out by looking only at what is added after
  // this point.
  size_t before = service->Reported().size();
  for (int i = 0; i < c.calls; ++i) c.op(*gm);
  std::string last = service->Reported().size() > before ? service->Reported().back() : "";
  EXPECT_EQ(last, c.reported);
  std::string key = c.key;
  // A key not named here falls through to invincibile, so a row for a new counter needs its own
  // branch.
  int memory = key == "AquistoArmi"     ? gm->AquistoArmi
               : key == "AcquistoBombe" ? gm->AcquistoBombe
               : key == "Orde"          ? gm->Orde
               : key == "zombi"         ? gm->zombi
                                        : gm->invincibile;
  EXPECT_EQ(memory, c.memory);
  EXPECT_EQ(store().GetInt(c.key), c.stored);
}

// Reporting costs the memory counter an extra step. Ten weapons trace as follows: the first event
// stores 1, reports and leaves 2; the tenth stores 11, reports and leaves 12. The zombie counter
// differs in that its reporting event does not store: after 50 kills memory holds 51 and the store
// still 49, and after 99 they hold 101 and 99.
INSTANTIATE_TEST_SUITE_P(
    Table, AchievementCounterTest,
    ::testing::Values(CounterCase{"firstWeapon", [](GameManager& g) { g.trofeoArmi(); },
                                  "AquistoArmi", 1, "TrofeoArmi0", 2, 1},
                      CounterCase{"tenthWeapon", [](GameManager& g) { g.trofeoArmi(); },
                                  "AquistoArmi", 10, "TrofeoArmi1", 12, 11},
                      CounterCase{"fifthBomb", [](GameManager& g) { g.TrofeoBombe(); },
                                  "AcquistoBombe", 5, "TrofeoBombe1", 6, 5},
                      CounterCase{"fifteenthBomb", [](GameManager& g) { g.TrofeoBombe(); },
                                  "AcquistoBombe", 15, "TrofeoBombe2", 17, 16},
                      CounterCase{"firstHorde", [](GameManager& g) { g.trofeOrda(); }, "Orde", 1,
                                  "TrofeOrda1", 2, 1},
                      CounterCase{"fifthHorde", [](GameManager& g) { g.trofeOrda(); }, "Orde", 5,
                                  "TrofeOrda2", 7, 6},
                      CounterCase{"zombie50", [](GameManager& g) { g.TrofeoammazzaZombi(); },
                                  "zombi", 50, "TrofeoZombi1", 51, 49},
                      CounterCase{"zombie99", [](GameManager& g) { g.TrofeoammazzaZombi(); },
                                  "zombi", 99, "TrofeoZombi2", 101, 99},
                      CounterCase{"ninthDeathless", [](GameManager& g) { g.TrofeoInvincibile(); },
                                  "invincibile", 9, "TrofeInvincibile", 10, 9}),
    [](const auto& p) { return std::string(p.param.name); });

// Both messages are requested before a frame runs, so a text kept in one shared place would show
// the second message twice.
TEST_F(GameManagerTest, TwoMessagesInOneFrameEachShowTheirOwnText) {
  Build();
  gm->Messaggio("SAVE GAME");
  gm->Messaggio("SECRET AREA");
  Step(2);
  std::vector<std::string> shown;
  for (auto& o : scene->Objects())
    if (auto* m = o->GetComponent<MessaggioScript>(); m && m->Testo)
      shown.push_back(m->Testo->text);
  // Sorted so that the test does not depend on the order of objects in the scene.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"SAVE GAME", "SECRET AREA"}));
}

}  // namespace
}  // namespace hb
