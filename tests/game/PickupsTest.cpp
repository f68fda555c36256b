/*
 * Calls the contact handlers of coins, hearts, stations, key cards and doors directly, and checks
 * what reaches the player, the HUD, the level counters, the store and the shared sound source.
 * Ready() comes first and builds the HUD, the sound manager and the player's surroundings; the
 * objects under test are created after it. A touched pickup is removed with the next frame, so a
 * case steps once between the contact and the count of what is left.
 */
#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "pickups/Coin.hpp"
#include "pickups/ExtraLifeScript.hpp"
#include "pickups/Health_Recharge.hpp"
#include "pickups/Inventary_Oggetto.hpp"
#include "pickups/Invetario.hpp"
#include "pickups/Magnetizatore.hpp"
#include "pickups/MagnetizatorePannel.hpp"
#include "pickups/RipristinoVita.hpp"
#include "story/Door.hpp"
#include "support/GameFixture.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

class PickupsTest : public test::GameFixture {
 protected:
  // Must run before Pickup() and Sounded(), which use the scene and the sound source made here.
  void Ready() {
    Build([&] {
      hud = scene->CreateObject("HUD")->AddComponent<UI_script>();
      GameObject* s = scene->CreateObject("Sound");
      shared = s->AddComponent<AudioSource>();
      sounds = s->AddComponent<SoundManager>();
      // Every clip goes both to the manager and to a field of the fixture, so a case can compare
      // Sounded() with the expected clip by pointer.
      sounds->ExtraLifeSound = coinSound = engine.assets().GetSound("coin_pickup");
      sounds->CuoreSound = heartSound = engine.assets().GetSound("heart_pickup");
      sounds->KeySound = keySound = engine.assets().GetSound("key_pickup");
      sounds->RicaricaSound = rechargeSound = engine.assets().GetSound("recharge");
    });
    Template("Part");
    // Lets the start-up health refill pass, so that later changes to Health are not overwritten
    // and the heart case really begins at full health.
    StepSeconds(0.25);
  }
  // Runs one frame before returning, so fields the caller sets afterwards come after the pickup's
  // first frame. Cases that need a field set earlier, such as the reward coin and Station17, build
  // their object by hand.
  template <class T>
  T* Pickup(const char* name = "Pickup") {
    GameObject* o = scene->CreateObject(name);
    o->AddComponent<BoxCollider2D>()->isTrigger = true;
    T* t = o->AddComponent<T>();
    Step();
    return t;
  }
  Collider2D& PlayerCollider() { return Toucher("Player"); }
  /// The clip the shared effects source played last.
  AudioClip* Sounded() const { return shared->PlayingClip(); }
  // These point into objects owned by the scene. They are null until Ready() and must not be used
  // once the scene is gone.
  UI_script* hud = nullptr;
  AudioSource* shared = nullptr;
  SoundManager* sounds = nullptr;
  AudioClip *coinSound = nullptr, *heartSound = nullptr, *keySound = nullptr,
            *rechargeSound = nullptr;
};

TEST_F(PickupsTest, CoinAddsToTheHudTheLevelAndTheStoreOnce) {
  Ready();
  Coin* c = Pickup<Coin>("Coin");
  c->QuantitaCoin = 5;
  Collider2D& p = PlayerCollider();
  c->OnTriggerEnter(p);
  c->OnTriggerEnter(p);  // a second contact in the same step takes nothing more
  // A coin counted twice would show 10 here instead of 5.
  EXPECT_EQ(hud->NumberCoin, 5);
  EXPECT_EQ(gm->CoinLevel, 5);
  EXPECT_EQ(store().GetInt("NumberCoin"), 5);
  EXPECT_EQ(Sounded(), coinSound);
  Step();
  EXPECT_EQ(Count("Coin"), 0);
}

TEST_F(PickupsTest, RewardCoinGivesTenToThirtyFiveAndExpiresInAPuff) {
  Ready();
  GameObject* o = scene->CreateObject("Coin");
  Coin* c = o->AddComponent<Coin>();
  // Set before the first step, because the amount is read right after it. The three checks
  // together allow 10, 15, 20, 25, 30 or 35.
  c->Ricompensa = true;
  Step();
  EXPECT_GE(c->QuantitaCoin, 10);
  EXPECT_LE(c->QuantitaCoin, 35);
  EXPECT_EQ(c->QuantitaCoin % 5, 0);
  // The two waits bracket the lifetime: still there after about 4.9 s, gone after about 5.1 s.
  StepSeconds(4.9);
  EXPECT_EQ(Count("Coin"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(Count("Coin"), 0);
  EXPECT_EQ(Count("Part"), 1);
}

TEST_F(PickupsTest, HeartWaitsAtFullHealthAndHealsWhenHurt) {
  Ready();
  RipristinoVita* h = Pickup<RipristinoVita>("Cuore");
  Collider2D& p = PlayerCollider();
  h->OnTriggerEnter(p);
  Step();
  EXPECT_EQ(Count("Cuore"), 1) << "at full health the heart stays";
  player->Health = 1;
  h->OnTriggerEnter(p);
  EXPECT_EQ(player->Health, 2);
  // The score is 50 after two contacts, so the one refused at full health gave no points.
  EXPECT_EQ(gm->Punteggio, 50);
  EXPECT_EQ(Sounded(), heartSound);
  Step();
  EXPECT_EQ(Count("Cuore"), 0);
}

TEST_F(PickupsTest, DroppedHeartExpiresAndSlimeDissolvesHearts) {
  Ready();
  RipristinoVita* dropped = Pickup<RipristinoVita>("Dropped");
  dropped->Sparacuore = true;
  RipristinoVita* other = Pickup<RipristinoVita>("Other");
  // This heart has no expiry flag and goes through the slime contact, while the dropped one goes
  // through time; a single wait covers both.
  other->OnTriggerEnter(Toucher("Coll_Melma"));
  StepSeconds(5.1);
  EXPECT_EQ(Count("Dropped"), 0);
  EXPECT_EQ(Count("Other"), 0);
}

TEST_F(PickupsTest, HealingStationWorksAgainAndAgainWithinTheContainers) {
  Ready();
  Health_Recharge* s = Pickup<Health_Recharge>("Station");
  s->VitaDaRicaricare = 2;
  player->Health = 1;
  Collider2D& p = PlayerCollider();
  // The first contact brings 1 to 3. The second would make 5 without the limit of three hearts.
  s->OnTriggerEnter(p);
  s->OnTriggerEnter(p);
  Step();
  EXPECT_EQ(player->Health, 3) << "never above the containers";
  EXPECT_EQ(Count("Station"), 1);
}

TEST_F(PickupsTest, FragmentFillsTheExtraHeartBar) {
  Ready();
  ExtraLifeScript* f = Pickup<ExtraLifeScript>("Fragment");
  f->VitaDaRicaricare = 0.25f;
  f->OnTriggerEnter(PlayerCollider());
  // The expected fill is 0.1 more than the fragment's own 0.25, and the HUD and the store must
  // agree on it.
  EXPECT_FLOAT_EQ(hud->Fill, 0.35f);
  EXPECT_FLOAT_EQ(store().GetFloat("Fill"), 0.35f);
  EXPECT_EQ(Sounded(), coinSound) << "fragments share the collect sound";
}

TEST_F(PickupsTest, SpecialWeaponStationEquipsPausesAndGoesWhenConfirmed) {
  Ready();
  // Registered before a station is touched, since the panel is made from this template. The one
  // component is all the case looks up.
  engine.templates().Add("SpecialWeapon", Json::parse(R"({"name": "SpecialWeapon",
      "components": {"MagnetizatorePannel": {}}})"));
  // Created first and never touched before the panel is confirmed, so a panel acting on just any
  // station in the scene would be caught.
  Magnetizatore* a = Pickup<Magnetizatore>("StationA");
  a->NumeroArma = 17;
  Magnetizatore* b = Pickup<Magnetizatore>("StationB");
  b->NumeroArma = 16;
  b->OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(gm->numeroArma, 16);
  EXPECT_EQ(gm->SecondaArma, 1) << "the weapon held becomes the reserve";
  EXPECT_EQ(store().GetInt("ArmaSpeciale2"), 1);
  EXPECT_EQ(engine.clock().TimeScale(), 0.0f) << "the panel pauses the game";
  EXPECT_EQ(Sounded(), rechargeSound);
  MagnetizatorePannel* panel = scene->FindObjectOfType<MagnetizatorePannel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->MagnetizatoreScript.Get(), b) << "it acts on the station that opened it";
  panel->Selected();
  EXPECT_EQ(engine.clock().TimeScale(), 1.0f);
  Step();
  EXPECT_EQ(Count("StationB"), 0);
  EXPECT_EQ(Count("StationA"), 1);
  // A panel removed before it is confirmed does not leave the game paused.
  a->OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(engine.clock().TimeScale(), 0.0f);
  scene->Destroy(&scene->FindObjectOfType<MagnetizatorePannel>()->gameObject());
  // Destruction takes effect in this step, and only then is the time scale expected back at 1.
  Step();
  EXPECT_EQ(engine.clock().TimeScale(), 1.0f);
}

TEST_F(PickupsTest, StationOfAWeaponFoundBeforeIsGoneAtStart) {
  // Has to be stored before the station starts. Weapon 17 goes with ArmaSpeciale3, as 16 goes with
  // ArmaSpeciale2 in the case above.
  store().SetInt("ArmaSpeciale3", 1);
  Ready();
  GameObject* o = scene->CreateObject("Station17");
  o->AddComponent<Magnetizatore>()->NumeroArma = 17;
  Step(2);
  EXPECT_EQ(Count("Station17"), 0);
}

TEST_F(PickupsTest, KeyCardFillsTheInventoryOnlyWhenEmptyAndMarksItsDoor) {
  Ready();
  Invetario* inv = scene->CreateObject("Inventory")->AddComponent<Invetario>();
  Door* door = scene->CreateObject("Door")->AddComponent<Door>();
  Inventary_Oggetto* card2 = Pickup<Inventary_Oggetto>("Card2");
  card2->Card2 = true;
  card2->Markatore = door;
  Inventary_Oggetto* card3 = Pickup<Inventary_Oggetto>("Card3");
  card3->Card3 = true;
  Step();
  Collider2D& p = PlayerCollider();
  card2->OnTriggerEnter(p);
  // Count tells which card is carried, not how many: Card2 gives 2, and 0 means empty.
  EXPECT_EQ(inv->Count, 2);
  EXPECT_EQ(Sounded(), keySound);
  int score = gm->Punteggio;
  EXPECT_GE(score, 50);
  EXPECT_LE(score, 99);
  card3->OnTriggerEnter(p);
  Step();
  EXPECT_EQ(inv->Count, 2) << "one item at a time";
  EXPECT_EQ(Count("Card3"), 1) << "the second card stays";
  EXPECT_GT(gm->Punteggio, score) << "but touching it scores";
  EXPECT_EQ(Count("Card2"), 0);
}

TEST_F(PickupsTest, LockedDoorOpensWithItsCardAndUsesItUp) {
  Ready();
  Invetario* inv = scene->CreateObject("Inventory")->AddComponent<Invetario>();
  GameObject* d = scene->CreateObject("Door");
  Door* door = d->AddComponent<Door>();
  door->ChiusaAChiave = true;
  door->NumeroChiave = 1;
  Step();
  Collider2D& p = PlayerCollider();
  door->OnTriggerEnter(p);
  Step();
  EXPECT_TRUE(door->ChiusaAChiave) << "no card, no way";
  // The card arrives while the player is still at the door. No new contact is sent, so the door
  // has to look at the inventory again during the frame.
  inv->Count = 1;
  Step();
  EXPECT_FALSE(door->ChiusaAChiave);
  EXPECT_EQ(inv->Count, 0);
  // Unlocking and opening are checked a frame apart: the first step uses up the card, the next one
  // shows the door open.
  Step();
  EXPECT_TRUE(door->Open);
  door->OnTriggerExit(p);
  Step();
  EXPECT_FALSE(door->Open);
}

}  // namespace
}  // namespace hb
