// The arena: its waves on a short test arena (tests/data/scenes/arena_map.py), the story loadout
// kept aside and given back, the help panel's rewards and the reward drop's direction.
#include <cmath>
#include <string>

#include "arena/Aiuto_Arena.hpp"
#include "arena/ArenaScript.hpp"
#include "arena/PoinShoop_Arena.hpp"
#include "arena/RandomizzaOggettiArena.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/time/Random.hpp"
#include "game/EndLevelScript.hpp"
#include "game/GameManager.hpp"
#include "player/PlayerMove.hpp"
#include "support/GameFixture.hpp"
#include "support/MapRun.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace ArenaTest {

int Placed(Scene& scene, const std::string& name) {
  int n = 0;
  for (GameObject* o : scene.RootObjects())
    if (o->Name() == name && !o->IsBeingDestroyed()) ++n;
  return n;
}

/// The short arena, stepped until a condition holds (at most `seconds`).
struct Arena {
  test::MapRun map{"arena", HB_SOURCE_DIR "/tests/data/scenes/ArenaWaves.tmj"};
  ArenaScript* waves = nullptr;
  GameManager* gm = nullptr;
  PlayerMove* player = nullptr;

  Arena() {
    waves = map.scene().FindObjectOfType<ArenaScript>();
    gm = map.scene().FindObjectOfType<GameManager>();
    player = map.scene().FindObjectOfType<PlayerMove>();
  }
  template <class F>
  bool RunUntil(F&& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      map.Run(1.0 / 60);
    }
    return done();
  }
  void Kill(int n) {
    for (int i = 0; i < n; ++i) gm->NemicoUcciso();
    map.Run(2.0 / 60);
  }
  int Targets() { return Placed(map.scene(), "Target"); }
};

// Kills of a wave at which each horde comes, and the one that clears it.
constexpr int kHordeKills[] = {4, 7, 11, 16, 21};
constexpr int kClearKills = 27;

/// Plays one wave from its start: each horde released by its kill, then the clearing kill.
void PlayWave(Arena& a, int wave, int extraPerHorde) {
  SCOPED_TRACE("wave " + std::to_string(wave));
  ASSERT_TRUE(a.RunUntil([&] { return a.waves->Attivo; }, 60)) << "the wave never began";
  a.map.Run(2.0 / 60);
  EXPECT_EQ(a.waves->Ondata, wave) << "the wave counter rises on the wave's first frame";
  int targets = a.Targets();
  int killed = 0;
  for (int step = 0; step < 5; ++step) {
    a.Kill(kHordeKills[step] - 1 - killed);
    killed = kHordeKills[step] - 1;
    EXPECT_EQ(a.waves->OrdeC, step) << "one kill short of horde " << step + 1;
    a.Kill(1);
    ++killed;
    EXPECT_EQ(a.waves->OrdeC, step + 1);
    EXPECT_EQ(a.Targets() - targets, 5 + extraPerHorde) << "horde " << step + 1;
    targets = a.Targets();
  }
  a.Kill(kClearKills - 1 - killed);
  EXPECT_TRUE(a.waves->Attivo) << "one kill short of clearing it";
  a.Kill(1);
  EXPECT_FALSE(a.waves->Attivo) << "cleared";
}

TEST(ArenaWavesTest, TwoWavesOfHordesReleasedByKillsThenTheFinaleAndTheEndScreen) {
  Arena a;
  ASSERT_TRUE(a.map.loaded && a.waves && a.gm && a.player);
  a.player->Health = 1000;  // the targets never hurt him; the test counts the kills
  // The wave counter starts at 0 here: the first wave leads to the next one.
  PlayWave(a, 1, 3);
  EXPECT_EQ(a.waves->Count, 0);
  EXPECT_EQ(Placed(a.map.scene(), "EndLevel_Arena"), 0);
  PlayWave(a, 2, 4);
  // The second wave reached the finale's number: no third wave, the end screen 7 s later.
  ASSERT_TRUE(a.RunUntil([&] { return Placed(a.map.scene(), "EndLevel_Arena") == 1; }, 9));
  EXPECT_FALSE(a.waves->Attivo);
  auto* screen = a.map.scene().FindObjectOfType<EndLevelScript>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(a.RunUntil([&] { return screen->Finished(); }, 10));
  auto* hud = a.map.scene().FindObjectOfType<UI_script>();
  ASSERT_NE(hud, nullptr);
  EXPECT_GT(hud->NumberCoin, 0) << "the count paid the kills into the purse";
  screen->ProssimaArena();
  EXPECT_EQ(a.map.engine.store().GetInt("NumberCoin"), hud->NumberCoin)
      << "the purse goes on to the next arena";
  EXPECT_EQ(a.map.engine.scenes().BusyWith(), "Arena3") << "arena 2 leads to arena 3";
}

TEST(ArenaWavesTest, TheNextArenaAfterEachArena) {
  const std::pair<int, const char*> cases[] = {
      {1, "Arena2"}, {2, "Arena3"}, {3, "Arena4"}, {4, "Arena5"}, {5, "Arena1"}};
  for (auto [n, next] : cases) EXPECT_EQ(ArenaScript::NextArenaName(n), next) << n;
}

// A death restarts the wave once, however long the player lies dead; a kill made meanwhile is
// counted once and not in any wave; and the one Recount it leaves never starts a second
// countdown while the wave that followed runs.
TEST(ArenaWavesTest, ADeathResetsTheWaveOnceAndLeavesOneRecount) {
  Arena a;
  ASSERT_TRUE(a.map.loaded && a.waves && a.gm && a.player);
  a.player->Health = 1000;
  ASSERT_TRUE(a.RunUntil([&] { return a.waves->Attivo; }, 60));
  a.Kill(5);
  ASSERT_EQ(a.waves->OrdeC, 1);
  a.player->Health = 0;
  a.map.Run(0.5);
  const int kills = a.gm->EnemyConteggio;  // with what the death's blast swept away
  a.gm->NemicoUcciso();                    // a kill while he lies dead
  a.map.Run(0.5);
  EXPECT_EQ(a.gm->EnemyConteggio, kills + 1);
  EXPECT_FALSE(a.waves->Attivo);
  EXPECT_EQ(a.waves->Ondata, 0);
  EXPECT_EQ(a.waves->OrdeC, 0);
  EXPECT_EQ(a.waves->Count, 0);
  EXPECT_TRUE(a.waves->AttivaRico) << "the help panel is to be offered";
  a.player->Health = 1000;
  // Dying again while the preparation counts down starts it over with the death's own Recount.
  ASSERT_TRUE(a.RunUntil([&] { return !a.waves->StopTimer; }, 40));
  a.map.Run(1.0);
  a.player->Health = 0;
  a.map.Run(0.2);
  a.player->Health = 1000;
  EXPECT_TRUE(a.waves->StopTimer);
  EXPECT_EQ(a.waves->TimerPreparazione, a.waves->TempoP);
  int frames = 0;
  ASSERT_TRUE(a.RunUntil([&] { return ++frames, a.waves->Attivo; }, 40));
  EXPECT_GE(frames, 20 * 60) << "the wave waits for the new Recount (20-29 s) and its countdown";
  EXPECT_EQ(a.waves->Count, 0) << "the kill made while he lay dead is no kill of this wave";
  a.map.Run(35);
  EXPECT_TRUE(a.waves->Attivo);
  EXPECT_TRUE(a.waves->StopTimer) << "no second countdown while the wave runs";
  EXPECT_EQ(Placed(a.map.scene(), "ADS_Ricompensa"), 1) << "one help panel";
}

class ArenaLoadoutTest : public test::GameFixture {};

// Entering an arena keeps the hearts and both weapons aside; whatever the arena gave, the next
// scene's start gives them back once.
TEST_F(ArenaLoadoutTest, TheStoryLoadoutIsKeptAsideAndGivenBack) {
  Build([&] {
    store().SetInt("PlayerVitaMassima", 5);
    store().SetInt("numeroArma", 4);
    store().SetInt("SecondaArma", 7);
    scene->CreateObject("ArenaWaves")->AddComponent<ArenaScript>();
  });
  Step();
  EXPECT_EQ(store().GetInt("arenaMode"), 1);
  EXPECT_EQ(store().GetInt("playerVita"), 5);
  EXPECT_EQ(store().GetInt("NumeroArma1"), 4);
  EXPECT_EQ(store().GetInt("NumeroArma2"), 7);
  // The arena's help and shop changed the loadout.
  store().SetInt("PlayerVitaMassima", 8);
  store().SetInt("numeroArma", 17);
  store().SetInt("SecondaArma", 0);
  gm->Load();  // as the next scene's game state reads it
  gm->ArenaModes();
  EXPECT_EQ(gm->PlayerVitaMassima, 5);
  EXPECT_EQ(gm->numeroArma, 4);
  EXPECT_EQ(gm->SecondaArma, 7);
  EXPECT_EQ(store().GetInt("arenaMode"), 0);
  EXPECT_EQ(store().GetInt("PlayerVitaMassima"), 5);
  EXPECT_EQ(store().GetInt("numeroArma"), 4);
  gm->PlayerVitaMassima = 9;
  gm->ArenaModes();
  EXPECT_EQ(gm->PlayerVitaMassima, 9) << "given back once";
}

class ArenaHelpTest : public test::GameFixture {};

// The heart reward adds a container up to ten and fills the health; the weapon reward replaces
// the weapon in hand only.
TEST_F(ArenaHelpTest, RewardsHeartsUpToTenAndTheWeaponInHand) {
  Build();
  Aiuto_Arena* help = scene->CreateObject("Help")->AddComponent<Aiuto_Arena>();
  Step();
  const std::pair<int, int> hearts[] = {{3, 4}, {9, 10}, {10, 10}};
  for (auto [before, after] : hearts) {
    gm->PlayerVitaMassima = before;
    player->Health = 1;
    help->CuorP();
    StepSeconds(0.5);
    EXPECT_EQ(gm->PlayerVitaMassima, after) << before;
    EXPECT_EQ(player->Health, after) << before;
  }
  const std::pair<int, int> weapons[] = {{0, 10}, {1, 15}, {5, 19}, {6, 3}, {-1, 3}};
  for (auto [draw, weapon] : weapons) {
    gm->numeroArma = 3, gm->SecondaArma = 8;
    help->NumeroArma = draw;
    const int handed = help->ExitInt;
    help->WeaponP();
    EXPECT_EQ(gm->numeroArma, weapon) << draw;
    EXPECT_EQ(gm->SecondaArma, 8) << draw;
    EXPECT_EQ(help->ExitInt, handed + 1) << draw;
  }
}

class ArenaStandTest : public test::GameFixture {};

// The stand's spot puts its offer up on draws 0 and 1 of five, at one of its places; the object
// set's picker places one object at one of its points each time it is raised.
TEST_F(ArenaStandTest, TheSpotSellsTwoTimesInFiveAndThePickerPlacesOneAtATime) {
  Build();
  Template("Offer");
  Template("Pickup");
  GameObject* left = scene->CreateObject("Left");
  left->transform().SetPosition({-2, 0, 0});
  GameObject* right = scene->CreateObject("Right");
  right->transform().SetPosition({2, 0, 0});
  int sold = 0;
  for (int i = 0; i < 60; ++i) {
    auto* spot = scene->CreateObject("Spot")->AddComponent<PoinShoop_Arena>();
    spot->Weapon = {"Offer"};
    spot->PositionWeapons = {left, right};
    const int before = Count("Offer");
    Step();
    const bool placed = Count("Offer") == before + 1;
    EXPECT_EQ(placed, spot->Randoms <= 1) << "draw " << spot->Randoms;
    EXPECT_TRUE(spot->Randoms >= 0 && spot->Randoms <= 4);
    sold += placed;
  }
  EXPECT_GT(sold, 0);
  EXPECT_LT(sold, 60);
  for (GameObject* o : scene->RootObjects())
    if (o->Name() == "Offer") {
      EXPECT_EQ(std::fabs(o->transform().Position().x), 2.0f);
    }

  auto* picker = scene->CreateObject("Set")->AddComponent<RandomizzaOggettiArena>();
  picker->OggettodaSpawnare = {{"Pickup"}};
  picker->PointSpawn = {left, right};
  Step(3);
  EXPECT_EQ(Count("Pickup"), 1) << "one, however many frames";
  picker->Spawna = true;
  Step();
  EXPECT_EQ(Count("Pickup"), 2);
}

class ArenaDropTest : public test::GameFixture {};

// The drop's direction is the drawn point scaled by the origin's own coordinates: on an axis it
// stays on that axis, at the origin it is no direction at all.
TEST_F(ArenaDropTest, TheDropDirectionIsTheComponentWiseProduct) {
  Build();
  for (int i = 0; i < 200; ++i) {
    Vec2 atOrigin = ArenaScript::RandomPointInAnnulus({0, 0}, 8, 15);
    EXPECT_EQ(atOrigin.x, 0.0f);
    EXPECT_EQ(atOrigin.y, 0.0f);
    Vec2 onAxis = ArenaScript::RandomPointInAnnulus({10, 0}, 8, 15);
    EXPECT_EQ(onAxis.y, 0.0f);
    EXPECT_GE(std::fabs(onAxis.x - 10), 8.0f - 1e-4f);
    EXPECT_LE(std::fabs(onAxis.x - 10), 15.0f + 1e-4f);
    Vec2 p = ArenaScript::RandomPointInAnnulus({3, -4}, 8, 15);
    const float d = std::hypot(p.x - 3, p.y + 4);
    EXPECT_GE(d, 8.0f - 1e-3f);
    EXPECT_LE(d, 15.0f + 1e-3f);
  }
}

}  // namespace ArenaTest
}  // namespace hb
