// Chests and lockers as the game ships them: the reward drawn once when the level starts, the
// two presses that open and empty them, each reward panel's effect, and what a panel removed
// while it waits leaves behind.
#include <map>
#include <string>
#include <vector>

#include "arena/Armadietto.hpp"
#include "arena/Baule.hpp"
#include "arena/Baule_Ricompensa_Script.hpp"
#include "arena/ChestRewards.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/names/TemplateNames.hpp"
#include "support/GameFixture.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace chests_test {

using TN = TemplateNames;
const std::vector<std::string> kRewards = {
    std::string(TN::RicompensaCoin),         std::string(TN::Ricompensa),
    std::string(TN::RicompensaRechargeLife), std::string(TN::RicompensaRechargeDrone),
    std::string(TN::RicompensaRicarica),     std::string(TN::RicompensaScudo),
    std::string(TN::RiconpensaWeaponBaule)};

class ChestsTest : public test::GameFixture {
 protected:
  /// A floor with the HUD (purse, extra-heart bar, drone battery) and the player at `health`
  /// of `containers` hearts.
  void Ready(int health = 5, int containers = 10, bool drone = false) {
    store().SetInt("PlayerVitaMassima", containers);
    store().SetInt("NumberCoin", 40);
    store().SetFloat("Fill", 0.3f);
    store().SetInt("SalvaDrone", drone ? 1 : 0);
    store().SetInt("numeroArma", 5);
    store().SetFloat("ResistenzaWeapon", 30);
    Build([&] {
      GameObject* h = scene->CreateObject("HUD");
      hud = h->AddComponent<UI_script>();
      hud->Line = scene->CreateObject("Battery", h)->AddComponent<Image>();
    });
    StepSeconds(0.25);
    player->Health = health;
    Step();
  }

  /// Places a chest or a locker from its template and runs its start.
  GameObject* Place(std::string_view name) {
    GameObject* o = scene->Instantiate(std::string(name), {}, 0.0f);
    EXPECT_NE(o, nullptr) << name;
    Step();
    return o;
  }
  Collider2D& PlayerBody() {
    if (!body) body = &Toucher("Player");
    return *body;
  }
  /// The action button pressed for one frame and let go.
  void Action() {
    player->Azione = true;
    Step();
    player->Azione = false;
    Step(2);
  }
  void Key(InputEvent::Type type, const char* name) {
    InputEvent e;
    e.type = type;
    e.name = name;
    engine.input().BeginFrame();
    engine.input().Apply(e);
    Step();
  }
  /// The player walks into (or stands on in) a chest's or a locker's zone.
  void Touch(GameObject* box, bool enter) {
    for (const auto& c : box->Components())
      if (enter)
        c->OnTriggerEnter(PlayerBody());
      else
        c->OnTriggerStay(PlayerBody());
  }
  /// The reward panels standing in the scene, by template.
  std::map<std::string, int> Placed() const {
    std::map<std::string, int> n;
    for (const std::string& r : kRewards)
      if (int c = Count(r)) n[r] = c;
    return n;
  }
  Baule_Ricompensa_Script* Panel(const std::string& name) {
    GameObject* o = scene->Instantiate(name, {}, 0.0f);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return nullptr;
    Step();
    return o->GetComponent<Baule_Ricompensa_Script>();
  }

  UI_script* hud = nullptr;
  Collider2D* body = nullptr;
};

// ---- the draw --------------------------------------------------------------------------------

TEST_F(ChestsTest, TheTablesForEachDrawAndThePlayerEntries) {
  // For a hurt player who owns the drone: "heart or coin" is the heart, "drone or coin" the
  // battery. A player at full health, resp. without a drone, gets coins there instead.
  const char* C = "RicompensaCoin";
  const char* H = "Ricompensa";
  const char* W = "RiconpensaWeaponBaule";
  const char* L = "RicompensaRechargeLife";
  const char* D = "RicompensaRechargeDrone";
  const char* R = "RicompensaRicarica";
  const char* S = "RicompensaScudo";
  const std::vector<const char*> chest = {C, C, H, W, W, L, D, C, H, W, R, S};
  const std::vector<const char*> locker = {C, H, W, L, D, C, C, H, R, W, C, S};
  for (int r = 0; r < ChestRewards::kDraws; ++r) {
    SCOPED_TRACE(r);
    for (bool hurt : {false, true})
      for (bool drone : {false, true}) {
        const ChestRewards::Player p{hurt, drone};
        auto expect = [&](const char* full) {
          std::string e = full;
          if ((e == H && !hurt) || (e == D && !drone)) e = C;
          return e;
        };
        EXPECT_EQ(ChestRewards::Chest(r, p), expect(chest[r])) << hurt << drone;
        EXPECT_EQ(ChestRewards::Locker(r, p), expect(locker[r])) << hurt << drone;
      }
  }
}

TEST_F(ChestsTest, EachLevelStartDrawsOnceFromTheSeedAndTheSharesFollowTheTable) {
  // Over many level starts each draw 0-11 comes about one time in twelve; the same seed makes
  // the same draws, and the draw does not change while the level runs.
  constexpr int kStarts = 2400;
  std::vector<int> chestHits(ChestRewards::kDraws), lockerHits(ChestRewards::kDraws);
  std::map<int, std::pair<int, int>> bySeed;
  for (int seed = 1; seed <= kStarts; ++seed) {
    scene = std::make_unique<Scene>(engine, "Test");
    engine.rng().Seed(static_cast<uint64_t>(seed));
    Baule* chest = Place(TN::Chest)->GetComponent<Baule>();
    Armadietto* locker = Place(TN::Locker)->GetComponent<Armadietto>();
    const int c = chest->randomRicompensa, l = locker->randomRicompensa;
    ASSERT_GE(c, 0);
    ASSERT_LT(c, ChestRewards::kDraws);
    ASSERT_GE(l, 0);
    ASSERT_LT(l, ChestRewards::kDraws);
    ++chestHits[static_cast<size_t>(c)];
    ++lockerHits[static_cast<size_t>(l)];
    if (seed <= 3) {
      Step(30);
      EXPECT_EQ(chest->randomRicompensa, c) << "drawn once, at the start";
      bySeed[seed] = {c, l};
    }
  }
  for (int r = 0; r < ChestRewards::kDraws; ++r) {
    EXPECT_NEAR(chestHits[static_cast<size_t>(r)] / double(kStarts), 1.0 / 12, 0.02) << r;
    EXPECT_NEAR(lockerHits[static_cast<size_t>(r)] / double(kStarts), 1.0 / 12, 0.02) << r;
  }
  // The chest's shares of what it places, for a hurt player who owns the drone.
  std::map<std::string, int> placed;
  for (int r = 0; r < ChestRewards::kDraws; ++r)
    placed[std::string(ChestRewards::Chest(r, {true, true}))] += chestHits[static_cast<size_t>(r)];
  const std::map<std::string, double> share = {
      {"RicompensaCoin", 3 / 12.0},          {"Ricompensa", 2 / 12.0},
      {"RiconpensaWeaponBaule", 3 / 12.0},   {"RicompensaRechargeLife", 1 / 12.0},
      {"RicompensaRechargeDrone", 1 / 12.0}, {"RicompensaRicarica", 1 / 12.0},
      {"RicompensaScudo", 1 / 12.0}};
  for (const auto& [name, expected] : share)
    EXPECT_NEAR(placed[name] / double(kStarts), expected, 0.03) << name;

  for (const auto& [seed, draws] : bySeed) {
    scene = std::make_unique<Scene>(engine, "Test");
    engine.rng().Seed(static_cast<uint64_t>(seed));
    EXPECT_EQ(Place(TN::Chest)->GetComponent<Baule>()->randomRicompensa, draws.first) << seed;
    EXPECT_EQ(Place(TN::Locker)->GetComponent<Armadietto>()->randomRicompensa, draws.second);
  }
}

// ---- opening and taking ----------------------------------------------------------------------

TEST_F(ChestsTest, TheFirstPressOpensOnlyASecondOneAfterTheLidTakesTheRewardOnce) {
  for (std::string_view kind : {TN::Chest, TN::Locker}) {
    SCOPED_TRACE(std::string(kind));
    scene = std::make_unique<Scene>(engine, "Test");
    body = nullptr;
    Ready(5);
    GameObject* box = Place(kind);
    Baule* chest = box->GetComponent<Baule>();
    Armadietto* locker = box->GetComponent<Armadietto>();
    if (chest) chest->randomRicompensa = 0;  // coins
    if (locker) locker->randomRicompensa = 0;
    const int score = gm->Punteggio;

    Action();
    EXPECT_EQ(gm->Punteggio, score) << "a press away from it does nothing";
    Touch(box, true);
    EXPECT_TRUE(player->TastoAzioneOK);

    Action();
    const int gained = gm->Punteggio - score;
    EXPECT_GE(gained, 10);
    EXPECT_LE(gained, 49);
    if (chest) {
      EXPECT_TRUE(box->GetComponent<Animator>()->GetBool("open"));
    } else {
      EXPECT_EQ(box->GetComponent<SpriteRenderer>()->sprite, locker->ArmadiettoApertoSprite);
    }
    Action();  // still within the 0.2 s the lid takes
    EXPECT_TRUE(Placed().empty()) << "the opening press alone gives nothing";

    StepSeconds(0.2);
    ASSERT_NE(box->transform().Find("SignPoint/Sign"), nullptr);
    ASSERT_NE(box->transform().Find("Light"), nullptr);
    Action();
    EXPECT_EQ(Placed(), (std::map<std::string, int>{{"RicompensaCoin", 1}}));
    EXPECT_EQ(box->transform().Find("SignPoint/Sign"), nullptr) << "the indicator goes";
    EXPECT_EQ(box->transform().Find("Light"), nullptr) << "the glow goes";
    Touch(box, false);
    Action();
    StepSeconds(0.3);
    EXPECT_EQ(Placed(), (std::map<std::string, int>{{"RicompensaCoin", 1}})) << "once";
    EXPECT_EQ(box->GetComponent<Baule>(), nullptr);
    EXPECT_EQ(box->GetComponent<Armadietto>(), nullptr);
    EXPECT_FALSE(box->IsBeingDestroyed()) << "the opened chest stays";
  }
}

TEST_F(ChestsTest, WhatTheDrawPlacesForThePlayerAtTheMomentItIsTaken) {
  struct Case {
    const char* what;
    std::string_view kind;
    int r;
    int health;
    bool drone;
    bool conArma;  // a weapon chest; for a locker, a shield locker
    const char* placed;
  };
  const Case cases[] = {
      {"chest, heart or coin, hurt", TN::Chest, 2, 5, false, false, "Ricompensa"},
      {"chest, heart or coin, full health", TN::Chest, 8, 10, false, false, "RicompensaCoin"},
      {"chest, drone or coin, no drone", TN::Chest, 6, 5, false, false, "RicompensaCoin"},
      {"chest, drone or coin, a drone", TN::Chest, 6, 5, true, false, "RicompensaRechargeDrone"},
      {"locker, drone or coin, no drone", TN::Locker, 4, 5, false, false, "RicompensaCoin"},
      {"chest, weapon", TN::Chest, 3, 5, false, false, "RiconpensaWeaponBaule"},
      {"weapon chest, any draw", TN::Chest, 0, 5, false, true, "RiconpensaWeaponBaule"},
      {"shield locker", TN::Locker, -1, 5, false, true, "RicompensaScudo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene = std::make_unique<Scene>(engine, "Test");
    body = nullptr;
    Ready(c.health, 10, c.drone);
    GameObject* box = scene->Instantiate(std::string(c.kind), {}, 0.0f);
    if (Baule* b = box->GetComponent<Baule>()) b->BauleConArma = c.conArma;
    if (Armadietto* a = box->GetComponent<Armadietto>()) a->Scudo = c.conArma;
    Step();
    if (c.r >= 0) {
      if (Baule* b = box->GetComponent<Baule>()) b->randomRicompensa = c.r;
      if (Armadietto* a = box->GetComponent<Armadietto>()) a->randomRicompensa = c.r;
    }
    Touch(box, true);
    Action();
    StepSeconds(0.2);
    Action();
    EXPECT_EQ(Placed(), (std::map<std::string, int>{{c.placed, 1}}));
    Time::SetTimeScale(1);
  }
}

// ---- the rewards ------------------------------------------------------------------------------

TEST_F(ChestsTest, EachRewardsEffectWhenTaken) {
  struct Case {
    const char* panel;
    int health;
    bool droneInScene;
    bool owns;  // the player owns the drone
    int healthAfter;
    bool coins;       // the purse grows by the panel's Coins, stored
    float fillAfter;  // the extra-heart bar, stored
    bool battery;     // the drone's battery full and its ownership stored
    bool shield;      // 40-70 shield points
    bool whole;       // the weapon in hand at wear 100
    int drones;       // drones in the scene afterwards
  };
  const Case cases[] = {
      {"RicompensaCoin", 5, false, false, 5, true, 0.3f, false, false, false, 0},
      {"Ricompensa", 9, false, false, 10, false, 0.3f, false, false, false, 0},
      {"RicompensaRechargeLife", 5, false, false, 5, false, 0.4f, false, false, false, 0},
      {"RicompensaRechargeDrone", 5, true, true, 6, false, 0.3f, true, false, false, 1},
      {"RicompensaRechargeDrone", 5, false, true, 6, false, 0.3f, true, false, false, 1},
      {"RicompensaRicarica", 5, false, false, 6, false, 0.3f, false, false, true, 0},
      {"RicompensaScudo", 5, false, false, 6, false, 0.3f, false, true, false, 0},
      {"RicompensaCoin", 10, false, false, 10, false, 0.3f, false, false, false, 0},  // refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " at health " + std::to_string(c.health) +
                 (c.droneInScene ? ", drone here" : ""));
    scene = std::make_unique<Scene>(engine, "Test");
    engine.templates().Add("Drone", Json{{"name", "Drone"}, {"tag", "Drone"}});
    Ready(c.health, 10, c.owns);  // an owned drone is placed at the start
    if (!c.droneInScene)
      for (auto& o : scene->Objects())
        if (o->Name() == "Drone") scene->Destroy(o.get());
    Step();
    ASSERT_EQ(Count("Drone"), c.droneInScene ? 1 : 0);
    hud->Line->SetFillAmount(0.2f);
    const int purse = hud->NumberCoin, level = gm->CoinLevel;
    Baule_Ricompensa_Script* r = Panel(c.panel);
    ASSERT_NE(r, nullptr);
    if (r->Coin) {
      EXPECT_EQ(r->Coins, Baule_Ricompensa_Script::kCoins[r->RandomCoin]);
      EXPECT_EQ(r->CoinText->text, "+" + std::to_string(r->Coins));
    }
    EXPECT_EQ(Time::timeScale(), c.shield ? 0.0f : 1.0f) << "a shield holds the game still";
    const int given = r->Coins;
    // Tapped twice before it goes: it pays once.
    r->ButtonEquip->GetComponent<Button>()->Press();
    r->ButtonEquip->GetComponent<Button>()->Press();
    Step(3);
    const bool refused = c.health > 9;
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(player->Health, c.healthAfter);
    const int coins = c.coins ? given : 0;
    EXPECT_EQ(hud->NumberCoin, purse + coins);
    EXPECT_EQ(gm->CoinLevel, level + coins);
    if (c.coins) {
      EXPECT_EQ(store().GetInt("NumberCoin"), purse + coins);
    }
    EXPECT_NEAR(hud->Fill, c.fillAfter, 1e-5);
    EXPECT_NEAR(store().GetFloat("Fill"), c.fillAfter, 1e-5);
    EXPECT_EQ(hud->Line->FillAmount(), c.battery ? 1.0f : 0.2f);
    EXPECT_EQ(Count("Drone"), c.drones) << "a drone lost meanwhile comes back";
    if (c.shield) {
      EXPECT_GE(player->ScudoHealth, 40.0f);
      EXPECT_LE(player->ScudoHealth, 70.0f);
    } else {
      EXPECT_EQ(player->ScudoHealth, 0.0f);
    }
    EXPECT_EQ(gm->ResistenzaWeapon, c.whole ? 100.0f : 30.0f);
    EXPECT_EQ(Count(c.panel), refused ? 1 : 0) << "a taken panel goes";
  }
}

TEST_F(ChestsTest, AShieldRewardHoldsTheGameUntilTakenWithSpaceOrLeft) {
  Ready(5);
  Baule_Ricompensa_Script* r = Panel("RicompensaScudo");
  Step(10);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(player->ShootActive) << "no firing while it shows";
  Key(InputEvent::Type::KeyDown, "Space");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(player->Health, 6);
  Key(InputEvent::Type::KeyUp, "Space");
  Step(3);
  EXPECT_EQ(Count("RicompensaScudo"), 0);

  r = Panel("RicompensaScudo");
  r->Abbandona();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(r->Aperto()) << "left: hidden, still in place";
  EXPECT_EQ(Count("RicompensaScudo"), 1);
  EXPECT_TRUE(player->ShootActive);
}

TEST_F(ChestsTest, APanelRemovedWhileItWaitsLeavesTheTimeScaleAndArenaStopAsBefore) {
  struct Case {
    const char* panel;
    float before;    // the time scale before it opened (0.4: an EMP's slow motion)
    bool arenaStop;  // a shop stand held the waves before it opened
    bool byArena;    // removed by the arena's clean-up, else by a clean-up of the scene
  };
  const Case cases[] = {
      {"RicompensaScudo", 1.0f, false, true},    {"RicompensaScudo", 0.4f, true, false},
      {"RicompensaScudo", 1.0f, true, true},     {"RicompensaCoin", 0.4f, false, true},
      {"RicompensaRicarica", 0.4f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + (c.byArena ? " by the arena" : " by a clean-up"));
    scene = std::make_unique<Scene>(engine, "Test");
    Ready(5);
    gm->ArenaStop = c.arenaStop;
    Time::SetTimeScale(c.before);
    Baule_Ricompensa_Script* r = Panel(c.panel);
    Step(2);
    if (c.byArena) {
      gm->DistruggiTuttoArena = true;
      r->Update();
    } else {
      scene->Destroy(&r->gameObject());
    }
    Step(2);
    EXPECT_EQ(Count(c.panel), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.before);
    EXPECT_EQ(gm->ArenaStop, c.arenaStop);
    EXPECT_TRUE(player->ShootActive);
    Time::SetTimeScale(1);
  }
}

}  // namespace chests_test
}  // namespace hb
