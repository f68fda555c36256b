// The weapon pickups as the game ships them: floor weapons, dropped weapons and the offer
// panels (a case on the floor, a shop stand, a chest's weapon), each placed from its template.
#include <functional>
#include <string>

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "pickups/ArmaAbbandonata.hpp"
#include "pickups/WeaponRaccogli.hpp"
#include "pickups/WeaponTrigger.hpp"
#include "support/GameFixture.hpp"
#include "ui/ShoopTestoNegativo.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

// The player starts with weapon 5 at 80 wear left and an empty reserve whose stored wear is 0.
constexpr int kOld = 5;
// Deliberately different from the 100 that a fresh offer brings, so the wear checks can tell whose
// wear ended up in which slot.
constexpr float kOldWear = 80;

// Fixture for the pickup tests. Ready builds the scene, Offer places a template and remembers its
// root, and Zone and Tap then work on that root. The panel is driven by calling trigger callbacks
// and pressing buttons directly, so most tests need neither physics contacts nor touch input.
class WeaponPickupsTest : public test::GameFixture {
 protected:
  // The store has to be filled before Build, because the game state made there starts from these
  // values: weapon 5 with wear 80, nothing in reserve, and the given number of coins.
  void Ready(int coins = 0) {
    store().SetInt("numeroArma", kOld);
    store().SetFloat("ResistenzaWeapon", kOldWear);
    store().SetInt("SecondaArma", 0);
    store().SetFloat("ResistenzasecondaArma", 0);
    store().SetInt("NumberCoin", coins);
    Build([&] {
      hud = scene->CreateObject("HUD")->AddComponent<UI_script>();
      GameObject* s = scene->CreateObject("Sound");
      shared = s->AddComponent<AudioSource>();
      sounds = s->AddComponent<SoundManager>();
      // Two separately named clips, so comparing Sounded() with reload or leave tells a weapon
      // taken from an offer left or refused.
      sounds->RicaricaSound = reload = engine.assets().GetSound("recharge");
      sounds->AbbandonaClip = leave = engine.assets().GetSound("refused");
    });
    StepSeconds(0.25);
    // Baseline read after the settling steps, so a test can measure just the points its own
    // actions bring.
    score = gm->Punteggio;
  }

  /// Places an offer and runs its start.
  WeaponRaccogli* Offer(const char* name, Vec3 at = {}) {
    GameObject* o = scene->Instantiate(name, at, 0.0f);
    // ASSERT_* cannot be used in a function that returns a value, so a missing template is
    // recorded here and the null return below keeps the code from dereferencing it.
    EXPECT_NE(o, nullptr) << name;
    if (!o) return nullptr;
    // Each new offer replaces root, so Zone and Tap act on the latest one. It is a plain pointer:
    // use them only while that offer is still in the scene.
    root = o;
    Step();
    return o->GetComponent<WeaponRaccogli>();
  }
  ArmaAbbandonata* Zone() const { return root->GetComponentInChildren<ArmaAbbandonata>(true); }
  /// The action button pressed while standing in the offer's zone.
  void OpenWithAction() {
    // Sets the zone's Press by hand around a single OnTriggerStay and drops it again, so later
    // steps don't see a button that is still held. Whether the panel really opened is left to the
    // caller to check.
    ArmaAbbandonata* z = Zone();
    z->Press = true;
    z->OnTriggerStay(PlayerBody());
    z->Press = false;
  }
  // A failed ASSERT_NE leaves this helper but not the calling test, which goes on with the button
  // unpressed.
  void Tap(const char* button) {
    Transform* b = root->transform().Find(std::string("Canvas/Panel/") + button);
    ASSERT_NE(b, nullptr) << button;
    b->gameObject().GetComponent<Button>()->Press();
  }
  // Made on first use and then shared, so the stay and exit callbacks of one visit come from the
  // same collider. It belongs to the current scene: a test that replaces the scene must set body
  // back to null.
  Collider2D& PlayerBody() {
    if (!body) body = &Toucher("Player");
    return *body;
  }
  AudioClip* Sounded() const { return shared->PlayingClip(); }

  UI_script* hud = nullptr;
  AudioSource* shared = nullptr;
  SoundManager* sounds = nullptr;
  AudioClip *reload = nullptr, *leave = nullptr;
  GameObject* root = nullptr;
  Collider2D* body = nullptr;
  int score = 0;
};

// ---- the offer panel --------------------------------------------------------------------------

TEST_F(WeaponPickupsTest, OfferPanelTakeLeaveBuyRefuseDoubleTapAndCleanUp) {
  // One row is one whole visit in a fresh scene: act plays the player's part, and the fields after
  // it are the state expected 0.2 s later.
  struct Case {
    const char* what;
    const char* offer;
    int coins;
    std::function<void(WeaponRaccogli&)> act;
    bool taken;  // the offered weapon reached the first slot, the old one the reserve
    int coinsLeft;
    int scoreGained;
    bool offerStays;
    int refusals;    // "not enough coins" texts placed
    bool arenaStop;  // the arena's waves still wait
  };
  const Case cases[] = {
      {"take", "pickups/WeaponOffer", 0,
       [this](WeaponRaccogli&) {
         OpenWithAction();
         Tap("Equip");
       },
       true, 0, 200, false, 0, false},
      {"leave, step back in (closed), step out and in again (opens), take", "pickups/WeaponOffer",
       0,
       [this](WeaponRaccogli& w) {
         // Leaving closes the panel but keeps the offer. The zone then ignores the action button
         // until OnTriggerExit, so the player isn't caught again by the panel he has just closed.
         OpenWithAction();
         Tap("Leave");
         EXPECT_FALSE(w.Aperto());
         EXPECT_EQ(Sounded(), leave);
         OpenWithAction();
         EXPECT_FALSE(w.Aperto()) << "not again before the player stepped out";
         Zone()->OnTriggerExit(PlayerBody());
         OpenWithAction();
         EXPECT_TRUE(w.Aperto());
         Tap("Equip");
       },
       true, 0, 200, false, 0, false},
      {"equip tapped twice", "pickups/WeaponOffer", 0,
       [this](WeaponRaccogli&) {
         OpenWithAction();
         // Both taps land with no step between them. A second hand-over would show up as the
         // offered weapon sitting in the reserve instead of weapon 5, or as more than 200 points.
         Tap("Equip");
         Tap("Equip");
       },
       true, 0, 200, false, 0, false},
      {"buy with exactly the price", "pickups/WeaponShopStand", 100,
       [this](WeaponRaccogli&) {
         // The price is 100, and having exactly that much is enough: 100 coins go to 0.
         OpenWithAction();
         Tap("Buy");
       },
       true, 0, 200, false, 0, false},
      {"buy one coin short", "pickups/WeaponShopStand", 99,
       [this](WeaponRaccogli&) {
         // With 99 coins nothing is taken, the stand stays with one refusal text, and the arena
         // keeps waiting because the offer is still there.
         OpenWithAction();
         Tap("Buy");
         EXPECT_EQ(Sounded(), leave);
       },
       false, 99, 0, true, 1, true},
      {"buy tapped twice while the first is handed over", "pickups/WeaponShopStand", 250,
       [this](WeaponRaccogli&) {
         // 250 coins would pay for two, so a second charge can't hide behind an empty purse: 150
         // must be left, not 50. The step between the taps puts the second one in the middle of
         // the hand-over.
         OpenWithAction();
         Tap("Buy");
         Step();
         Tap("Buy");
       },
       true, 150, 200, false, 0, false},
      {"a stand's weapon is never free, whatever calls equip", "pickups/WeaponShopStand", 0,
       [this](WeaponRaccogli& w) {
         // Goes past the Buy button straight to the method that equips. With 0 coins it must end
         // as a refused purchase does: one text, the stand kept, weapon 5 still in hand.
         OpenWithAction();
         w.Raccogli();
       },
       false, 0, 0, true, 0, true},
      {"close the stand", "pickups/WeaponShopStand", 500,
       [this](WeaponRaccogli&) {
         // Unlike Leave on a floor offer, closing a stand removes it for good and lets the waves
         // go on, with the 500 coins untouched.
         OpenWithAction();
         Tap("Close");
       },
       false, 500, 0, false, 0, false},
      {"the arena's clean-up removes an open stand", "pickups/WeaponShopStand", 500,
       [this](WeaponRaccogli& w) {
         OpenWithAction();
         Step(3);
         gm->DistruggiTuttoArena = true;  // raised by the arena during this frame
         // Called by hand so the stand sees the flag before another object's update can run.
         w.Update();
       },
       false, 500, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene = std::make_unique<Scene>(engine, "Test");
    // The cached collider went with the scene just replaced, so PlayerBody must make a new one.
    body = nullptr;
    Ready(c.coins);
    // Held through a Handle because act may destroy the offer; the handle then reads as null,
    // which the checks below rely on.
    Handle<WeaponRaccogli> w = Offer(c.offer);
    ASSERT_NE(w.Get(), nullptr);
    // Number and name are copied now, since the offer may no longer exist when they are compared.
    const int offered = w->numeroArma;
    const std::string name = root->Name();
    EXPECT_FALSE(w->Aperto()) << "the panel waits for the action button";
    c.act(*w.Get());
    if (c.offerStays && w && w->Aperto()) {
      Step(2);
      EXPECT_FALSE(player->ShootActive) << "no firing while the panel is open";
    }
    // Gives a hand-over that spans several frames the time to finish before the final state is
    // read.
    StepSeconds(0.2);
    EXPECT_EQ(gm->numeroArma, c.taken ? offered : kOld);
    EXPECT_EQ(gm->SecondaArma, c.taken ? kOld : 0) << "the old weapon goes to the reserve, once";
    // Wear travels with its weapon: the new one starts at 100, and the 80 of weapon 5 follows it
    // into the reserve.
    if (c.taken) {
      EXPECT_FLOAT_EQ(gm->ResistenzaWeapon, 100);
      EXPECT_FLOAT_EQ(gm->ResistenzasecondaArma, kOldWear);
      EXPECT_EQ(Sounded(), reload);
    }
    EXPECT_EQ(hud->NumberCoin, c.coinsLeft);
    EXPECT_EQ(gm->Punteggio - score, c.scoreGained);
    EXPECT_EQ(Count(name) > 0, c.offerStays);
    EXPECT_EQ(w.Get() != nullptr, c.offerStays);
    EXPECT_EQ(Count("TestoNegativo"), c.refusals);
    EXPECT_EQ(gm->ArenaStop, c.arenaStop);
    // An offer that is gone counts as closed, because w is then false. So firing must be on after
    // a take or a clean-up, and off only while a panel is still open.
    EXPECT_EQ(player->ShootActive, !(w && w->Aperto()))
        << "firing comes back with the panel's close, whichever way it went";
    EXPECT_EQ(engine.clock().TimeScale(), 1.0f) << "an offer never stops the game";
  }
}

TEST_F(WeaponPickupsTest, ActionButtonWorksTheOpenPanelButNotThePressThatOpenedIt) {
  Ready();
  WeaponRaccogli* w = Offer("pickups/WeaponOffer");
  const int offered = w->numeroArma;  // the offer is gone once taken
  ArmaAbbandonata* z = Zone();
  player->Azione = true;  // the press, as the action button leaves it for a few frames
  Step();
  // Nothing sets the zone's Press here, unlike in OpenWithAction: the press has to reach it from
  // the player's Azione.
  z->OnTriggerStay(PlayerBody());
  ASSERT_TRUE(w->Aperto());
  player->TimeRiattivaShoot = 0;  // firing would come back on its own every frame
  // The button is still held through these steps, so a panel that looked at the held state instead
  // of a new press would equip now.
  Step(3);
  EXPECT_EQ(gm->numeroArma, kOld) << "the opening press equips nothing";
  EXPECT_FALSE(player->ShootActive);
  // One step with the button up is needed before the next press can count as a new one.
  player->Azione = false;
  Step();
  player->Azione = true;
  StepSeconds(0.2);
  EXPECT_EQ(gm->numeroArma, offered);
  EXPECT_TRUE(player->ShootActive);
}

TEST_F(WeaponPickupsTest, WalkingOutOfTheZoneLeavesTheOfferAndItOpensAgainLater) {
  Ready();
  WeaponRaccogli* w = Offer("pickups/WeaponOffer");
  OpenWithAction();
  Step();
  // Walking out closes the panel and re-arms the zone in one go, so the next press opens it at
  // once. After the Leave button a separate exit is needed first.
  Zone()->OnTriggerExit(PlayerBody());
  EXPECT_FALSE(w->Aperto());
  EXPECT_TRUE(player->ShootActive);
  OpenWithAction();
  EXPECT_TRUE(w->Aperto());
}

TEST_F(WeaponPickupsTest, RefusalTextSitsUnderThePanelsPointSaysSoAndGoesByItself) {
  // Set before Ready so the language is in the store when the scene starts; the Italian text
  // checked below depends on it.
  store().SetInt("SavedLanguage", 1);
  Ready(10);
  Offer("pickups/WeaponShopStand");
  OpenWithAction();
  Tap("Buy");
  Step();
  ShoopTestoNegativo* text = scene->FindObjectOfType<ShoopTestoNegativo>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform().Parent(), root->transform().Find("Canvas/Panel/NegativePoint"));
  const Text* label = text->gameObject().GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "MONETE INSUFFICIENTI");
  // The text must remove itself within this time, with the panel still open and no further input.
  StepSeconds(1.6);
  EXPECT_EQ(Count("TestoNegativo"), 0);
}

// ---- wear -------------------------------------------------------------------------------------

TEST_F(WeaponPickupsTest, WearEachSourceGives) {
  // Equal bounds mean a fixed wear; different ones mean the wear is drawn at random and may fall
  // anywhere between them, both ends included.
  struct Case {
    const char* what;
    std::function<void()> take;
    float low, high;  // wear left on the weapon taken
  };
  const Case cases[] = {
      {"free offer",
       [this] {
         Offer("pickups/WeaponOffer");
         OpenWithAction();
         Tap("Equip");
       },
       100, 100},
      {"chest weapon",
       [this] {
         // No action press here: the chest's panel takes the tap right after its start.
         Offer("RiconpensaWeaponBaule");
         Tap("Equip");
       },
       30, 69},
      {"bought",
       [this] {
         // The loop's Ready() starts with 0 coins, so the price is put straight into the HUD's
         // count.
         hud->NumberCoin = 100;
         Offer("pickups/WeaponShopStand");
         OpenWithAction();
         Tap("Buy");
       },
       100, 100},
      {"dropped",
       [this] {
         GameObject* o = scene->Instantiate("WeaponRandom", {}, 0.0f);
         // The start has to run before the touch, so that the weapon has its number and wear when
         // it is taken.
         Step();
         o->GetComponent<WeaponTrigger>()->OnTriggerEnter(PlayerBody());
       },
       20, 59},
      {"fixed",
       [this] {
         GameObject* o = scene->Instantiate("pickups/FloorWeapon", {}, 0.0f);
         // Set before the first step, so the start already finds the placed wear; 37 must reach
         // the player unchanged.
         o->GetComponent<WeaponTrigger>()->ResistenzaQuantita = 37;
         Step();
         o->GetComponent<WeaponTrigger>()->OnTriggerEnter(PlayerBody());
       },
       37, 37},
  };
  for (const Case& c : cases) {
    // Repeated because two of the sources draw their wear: a single round could pass by luck with
    // a range that is too wide.
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(std::string(c.what) + " round " + std::to_string(round));
      scene = std::make_unique<Scene>(engine, "Test");
      body = nullptr;
      Ready();
      c.take();
      StepSeconds(0.2);
      EXPECT_GE(gm->ResistenzaWeapon, c.low);
      EXPECT_LE(gm->ResistenzaWeapon, c.high);
      EXPECT_EQ(gm->SecondaArma, kOld) << "the empty reserve's wear of 0 broke nothing";
      EXPECT_FLOAT_EQ(gm->ResistenzasecondaArma, kOldWear);
    }
  }
}

// ---- the bars ---------------------------------------------------------------------------------

TEST_F(WeaponPickupsTest, BarsFollowTheOfferedWeaponAndUnknownOnesLeaveThem) {
  Ready();
  WeaponRaccogli* w = Offer("pickups/WeaponOffer");
  struct Case {
    int weapon;
    float danno, velocita, resistenza;  // -1: left as it was
  } cases[] = {{1, 0.2f, 0.2f, -1},    {2, 0.4f, 0.4f, 0.5f},  {8, 0.9f, 0.1f, 0.1f},
               {12, 0.6f, 0.7f, 0.6f}, {19, 0.8f, 0.9f, 0.6f}, {0, -1, -1, -1},
               {20, -1, -1, -1},       {-3, -1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    // No row expects 0.33, so a bar still showing it was not written. Weapon 1, for example, moves
    // the first two bars to 0.2 and leaves the third at 0.33.
    for (Image* bar : {w->Danno.Get(), w->Velocita.Get(), w->Resistenza.Get()})
      bar->SetFillAmount(0.33f);
    w->numeroArma = c.weapon;
    w->ArmaBenefict();
    auto was = [](float v) { return v < 0 ? 0.33f : v; };
    EXPECT_FLOAT_EQ(w->Danno.Get()->FillAmount(), was(c.danno));
    EXPECT_FLOAT_EQ(w->Velocita.Get()->FillAmount(), was(c.velocita));
    EXPECT_FLOAT_EQ(w->Resistenza.Get()->FillAmount(), was(c.resistenza));
  }
}

// ---- floor weapons ----------------------------------------------------------------------------

TEST_F(WeaponPickupsTest, DroppedWeaponStaysFiveSecondsThenGoesInAPuff) {
  Ready();
  // Placed away from the origin, so a puff made at a default position would fail the x check
  // below.
  GameObject* o = scene->Instantiate("WeaponRandom", {2, 1, 0}, 0.0f);
  Step();
  WeaponTrigger* t = o->GetComponent<WeaponTrigger>();
  EXPECT_GE(t->NumeroArma, 1);
  EXPECT_LE(t->NumeroArma, 12);
  // Together with the step above this is just under the five seconds; the 0.3 s that follow take
  // it to about 5.1, past the limit.
  StepSeconds(4.8);
  EXPECT_EQ(Count("WeaponRandom"), 1);
  EXPECT_EQ(Count("Part"), 0);
  StepSeconds(0.3);
  EXPECT_EQ(Count("WeaponRandom"), 0);
  ASSERT_EQ(Count("Part"), 1);
  for (auto& obj : scene->Objects())
    if (obj->Name() == "Part") {
      EXPECT_EQ(obj->transform().Position().x, 2.0f);
    }
  EXPECT_EQ(gm->numeroArma, kOld) << "nobody took it";
}

TEST_F(WeaponPickupsTest, FloorWeaponTouchedByTwoPlayerCollidersInOneStepIsTakenOnce) {
  Ready();
  GameObject* p = &player->gameObject();
  p->SetLayer(8);
  p->AddComponent<Rigidbody2D>()->constraints = kFreezeRotation;
  // Both circles are centred on the spot where the weapon is placed, so the real physics step
  // reports two touches. The other tests call OnTriggerEnter themselves and would not meet this
  // case.
  p->AddComponent<CircleCollider2D>()->radius = 0.3f;
  p->AddComponent<CircleCollider2D>()->radius = 0.2f;
  GameObject* o = scene->Instantiate("pickups/FloorWeapon", {}, 0.0f);
  WeaponTrigger* t = o->GetComponent<WeaponTrigger>();
  t->NumeroArma = 9;
  t->ResistenzaQuantita = 44;
  StepSeconds(0.1);
  EXPECT_EQ(gm->numeroArma, 9);
  // A second take would have pushed weapon 9 into the reserve and lost weapon 5.
  EXPECT_EQ(gm->SecondaArma, kOld);
  EXPECT_FLOAT_EQ(gm->ResistenzaWeapon, 44);
  EXPECT_EQ(Count("FloorWeapon"), 0);
}

TEST_F(WeaponPickupsTest, ArenaFloorWeaponComesFromTheListOnlyForDrawsUpToSeven) {
  Ready();
  // Draws 0, 3 and 7 replace the number with 10, 15 and 19. Draws 8 and 19 lie past the limit and
  // keep the 4 that was placed.
  const struct { int draw, weapon; } cases[] = {{0, 10}, {3, 15}, {7, 19}, {8, 4}, {19, 4}};
  for (auto c : cases) {
    SCOPED_TRACE(c.draw);
    GameObject* o = scene->Instantiate("pickups/FloorWeapon", {}, 0.0f);
    WeaponTrigger* t = o->GetComponent<WeaponTrigger>();
    t->RandomizzaArena = true;
    t->NumeroArma = 4;
    t->ResistenzaQuantita = 70;
    t->RArena = c.draw;  // drawn when it was placed; set before its start
    Step();
    EXPECT_EQ(t->NumeroArma, c.weapon);
    EXPECT_FLOAT_EQ(t->ResistenzaQuantita, 70) << "the wear placed stays";
  }
}

TEST_F(WeaponPickupsTest, SlimeAndTheArenaCleanUpSweepFloorWeaponsAway) {
  Ready();
  for (const char* tag : {"Coll_Melma", "DestroyWeapon"}) {
    SCOPED_TRACE(tag);
    // Away from the touchers, which stay at the origin.
    GameObject* o = scene->Instantiate("pickups/FloorWeapon", {10, 10, 0}, 0.0f);
    Step();
    // The sweeping collider is told apart by its tag alone. The weapon must vanish without being
    // equipped, hence the check that weapon 5 is still in hand.
    o->GetComponent<WeaponTrigger>()->OnTriggerEnter(Toucher(tag));
    Step();
    EXPECT_EQ(Count("FloorWeapon"), 0);
    EXPECT_EQ(gm->numeroArma, kOld);
  }
}

}  // namespace
}  // namespace hb
