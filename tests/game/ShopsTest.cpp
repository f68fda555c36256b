// The shops as the game ships them: the terminal that opens them, the power-up shop's items
// bought, short of coins and refused, the gun shop's shelf and purchase, the arena's waves held
// while a shop is open, and the keys and controller buttons that work a shop.
#include <algorithm>
#include <functional>
#include <string>

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/TemplateLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "pickups/WeaponRaccogli.hpp"
#include "story/DialogueManager.hpp"
#include "story/texts/Texts.hpp"
#include "support/GameFixture.hpp"
#include "ui/GunShoop.hpp"
#include "ui/GunShoopPannel.hpp"
#include "ui/PowerUpShoopScript.hpp"
#include "ui/ShopNavigator.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace shops_test {

// Ready writes the player's belongings to the store and builds the scene, Shop opens one of the
// two shops, and Tap, Key and Action work it as a pointer, a key or the on-screen button would.
// Tests that loop over cases replace the scene each time, but the store stays the same, so they
// call Fresh and then Ready before each case.
class ShopsTest : public test::GameFixture {
 public:
  // The table's cases reach the scene through the test they are handed.
  using GameFixture::Count;
  using GameFixture::gm;
  using GameFixture::player;
  using GameFixture::scene;
  using GameFixture::store;

  /// A floor with the HUD (its drone battery bar), the sounds and the dialogue manager; the
  /// player holds weapon 5 at 50 wear.
  void Ready(
      int coins, const std::function<void()>& before = [] {}) {
    // Stored before the build, because the HUD and the game manager take their starting values
    // from the store.
    store().SetInt("NumberCoin", coins);
    store().SetInt("numeroArma", 5);
    store().SetFloat("ResistenzaWeapon", 50);
    Template("Drone");  // the drone's own behaviour is not what these tests look at
    Build([&] {
      hud = scene->CreateObject("HUD")->AddComponent<UI_script>();
      battery = scene->CreateObject("Battery")->AddComponent<Image>();
      hud->Line = battery;
      GameObject* s = scene->CreateObject("Sound");
      shared = s->AddComponent<AudioSource>();
      sounds = s->AddComponent<SoundManager>();
      // The two clips are kept in the fixture so that a test can tell a sale from a refusal by
      // which one the shared source is playing.
      sounds->RicaricaSound = reload = engine.assets().GetSound("recharge");
      sounds->AbbandonaClip = leave = engine.assets().GetSound("refused");
      scene->CreateObject("Dialogue")->AddComponent<DialogueManager>();
      // Runs at the end of the build callback, when gm and the objects above exist, so a test can
      // still set flags such as InArena ahead of the first frame.
      before();
    });
    Step(2);
    // Taken after the start-up frames, so that the tests compare the points gained and not the
    // total.
    score = gm->Punteggio;
  }
  /// Drones placed in the scene (the shops' drone cards are named so too).
  int Drones() const {
    int n = 0;
    for (auto& o : scene->Objects())
      if (o->Name() == "Drone" && !o->transform().Parent() && !o->IsBeingDestroyed()) ++n;
    return n;
  }
  /// What an earlier case stored goes back to a new player's.
  void Fresh() {
    // Coins, weapon and wear are missing here because Ready writes them for every case.
    for (const char* key :
         {"BombaEmp", "AcquistoBombe", "SalvaDrone", "SpecialDrone", "ArmaSpeciale1",
          "ArmaSpeciale2", "ArmaSpeciale3", "ArmaSpeciale4", "ArmaSpeciale5"})
      store().SetInt(key, 0);
    store().SetFloat("Fill", 0);
  }
  GameObject* Shop(bool powerUp) {
    GameObject* shop = GunShoop::Open(*gm, powerUp);
    // An ASSERT cannot be used in a function that returns a value, so a failed opening is only
    // recorded here and null goes back to the caller.
    EXPECT_NE(shop, nullptr);
    Step();
    return shop;
  }
  GameObject* Card(GameObject* shop, const std::string& path) {
    // Paths are relative to the shop's Panel. A missing card gives null, which the gun shop test
    // uses to show that an offer has been taken off.
    Transform* t = shop->transform().Find("Panel/" + path);
    return t ? &t->gameObject() : nullptr;
  }
  void Tap(GameObject* shop, const std::string& path) {
    GameObject* b = Card(shop, path);
    ASSERT_NE(b, nullptr) << path;
    // The button is pressed directly, without pointer input, so the sale's immediate effects can
    // be checked before any frame passes.
    b->GetComponent<Button>()->Press();
  }
  void Key(const char* name, InputEvent::Type down = InputEvent::Type::KeyDown) {
    InputEvent e;
    e.type = down;
    e.name = name;
    // BeginFrame comes before each event so that the press and the release fall into separate
    // input frames. One Key call therefore takes two steps, and a pad press is paired with a pad
    // release, a key press with a key release.
    engine.input().BeginFrame();
    engine.input().Apply(e);
    Step();
    e.type =
        down == InputEvent::Type::KeyDown ? InputEvent::Type::KeyUp : InputEvent::Type::PadButtonUp;
    engine.input().BeginFrame();
    engine.input().Apply(e);
    Step();
  }
  /// The action button, as the on-screen one raises it.
  void Action() {
    // The flag is not lowered here; a test that needs a new press afterwards sets it to false
    // itself and steps.
    player->Azione = true;
    Step(3);
  }

  UI_script* hud = nullptr;
  Image* battery = nullptr;
  AudioSource* shared = nullptr;
  SoundManager* sounds = nullptr;
  AudioClip *reload = nullptr, *leave = nullptr;
  int score = 0;
};

// ---- the power-up shop ------------------------------------------------------------------------

TEST_F(ShopsTest, EachPowerUpBoughtShortOfCoinsAndRefused) {
  // Short means too few coins, Refused means the item is not needed or not possible, and Silent
  // means nothing is sold and no message is given.
  enum Outcome { Bought, Short, Refused, Silent };
  struct Case {
    const char* item;
    Outcome outcome;
    int coins;
    std::function<void(ShopsTest&)> set;    // the state before the buy
    std::function<void(ShopsTest&)> check;  // the effect (bought) or that nothing changed
    const char* message = "";               // the refusal's message, in English
    int points = 0;
  };
  // These helpers build the table's set and check functions. The inner lambdas copy their values,
  // because they are called long after the helper that made them has returned.
  const auto health = [](int h) { return [h](ShopsTest& t) { t.player->Health = h; }; };
  const auto healthIs = [](int h) { return [h](ShopsTest& t) { EXPECT_EQ(t.player->Health, h); }; };
  const auto drones = [](int owned, float fill) {
    return [owned, fill](ShopsTest& t) {
      t.gm->SalvaDrone = owned;
      t.battery->SetFillAmount(fill);
    };
  };
  // Counts the drones placed in the scene, not the ownership flag. An owned drone set up through
  // SalvaDrone alone therefore still counts as 0.
  const auto droneCount = [](int n, float fill) {
    return [n, fill](ShopsTest& t) {
      EXPECT_EQ(t.Drones(), n);
      EXPECT_FLOAT_EQ(t.battery->FillAmount(), fill);
    };
  };
  const auto containers = [](int n) {
    return [n](ShopsTest& t) {
      t.gm->PlayerVitaMassima = n;
      t.hud->Fill = 0.3f;
    };
  };
  const auto fillIs = [](float f) {
    return [f](ShopsTest& t) {
      EXPECT_FLOAT_EQ(t.hud->Fill, f);
      // 0.3 is the value set before the buy, so finding it again means no sale and the store must
      // still hold the 0 from Fresh. A sale raises it to 0.4, and that value is stored.
      EXPECT_FLOAT_EQ(t.store().GetFloat("Fill"), f == 0.3f ? 0.0f : f) << "stored only when sold";
    };
  };
  // The game's bomb and the HUD's count are set separately, so that a case can have them disagree:
  // held 1 with 0 shown is the silent one.
  const auto bomb = [](int held, int shown) {
    return [held, shown](ShopsTest& t) {
      t.gm->BombaEmp = held;
      t.hud->countPower = shown;
    };
  };
  // A refused buy with one bomb in hand expects held 1 but bought 0, because the set-up gave the
  // bomb in memory only and nothing was sold.
  const auto bombIs = [](int held, int bought) {
    return [held, bought](ShopsTest& t) {
      EXPECT_EQ(t.gm->BombaEmp, held);
      EXPECT_EQ(t.store().GetInt("BombaEmp"), bought);
      EXPECT_EQ(t.gm->AcquistoBombe, bought);
    };
  };
  const auto shield = [](float s) { return [s](ShopsTest& t) { t.player->ScudoHealth = s; }; };
  const auto shieldIs = [](float s) {
    return [s](ShopsTest& t) { EXPECT_FLOAT_EQ(t.player->ScudoHealth, s); };
  };
  const auto wear = [](float w) { return [w](ShopsTest& t) { t.gm->ResistenzaWeapon = w; }; };
  const auto wearIs = [](float w) {
    return [w](ShopsTest& t) { EXPECT_FLOAT_EQ(t.gm->ResistenzaWeapon, w); };
  };
  // Bought cases hold exactly the price and Short cases one coin less, which fixes each price on
  // both sides: 100 buys the heart and 99 does not. Refused cases can afford the item, so the
  // refusal must come from the player's state. Points are listed separately because they can
  // differ from the price, as with the drone at 500 coins and 250 points.
  const Case cases[] = {
      {"Heart", Bought, 100, health(2), healthIs(3), "", 100},
      {"Heart", Short, 99, health(2), healthIs(2)},
      {"Heart", Refused, 500, health(3), healthIs(3), "Life to the fullest"},
      {"Drone", Bought, 500, drones(0, 0.3f), droneCount(1, 1), "", 250},
      {"Drone", Short, 499, drones(0, 0.3f), droneCount(0, 0.3f)},
      {"Drone", Refused, 900, drones(1, 0.3f), droneCount(0, 0.3f), "You already own a drone"},
      {"ExtraLife", Bought, 150, containers(8), fillIs(0.4f), "", 150},
      {"ExtraLife", Short, 149, containers(8), fillIs(0.3f)},
      {"ExtraLife", Refused, 900, containers(9), fillIs(0.3f), "Life to the fullest"},
      {"ExtraLife", Refused, 900, containers(10), fillIs(0.3f), "Life to the fullest"},
      {"Emp", Bought, 150, bomb(0, 0), bombIs(1, 1), "", 150},
      {"Emp", Short, 149, bomb(0, 0), bombIs(0, 0)},
      {"Emp", Refused, 900, bomb(1, 1), bombIs(1, 0), "Full Power-up Slot"},
      // A bomb the HUD shows only from the next frame: nothing sold, nothing said.
      {"Emp", Silent, 900, bomb(1, 0), bombIs(1, 0)},
      {"Battery", Bought, 50, drones(1, 0.4f), droneCount(0, 1), "", 50},
      {"Battery", Short, 49, drones(1, 0.4f), droneCount(0, 0.4f)},
      {"Battery", Refused, 900, drones(0, 0.4f), droneCount(0, 0.4f),
       "You Don't Have a Drone to Load"},
      {"Battery", Refused, 900, drones(1, 1), droneCount(0, 1), "The drone is loaded"},
      {"Shield", Bought, 100, shield(30), shieldIs(100), "", 100},
      {"Shield", Short, 99, shield(30), shieldIs(30)},
      {"Shield", Refused, 900, shield(100), shieldIs(100), "Shield to the fullest"},
      {"Recharge", Bought, 100, wear(50), wearIs(100), "", 100},
      {"Recharge", Short, 99, wear(50), wearIs(50)},
      {"Recharge", Refused, 900, wear(100), wearIs(100), "The weapon equipped is loaded"},
      {"Recharge", Silent, 900, wear(99), wearIs(99)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " case " + std::to_string(c.outcome) + " with " +
                 std::to_string(c.coins) + " coins");
    scene = std::make_unique<Scene>(engine, "Test");
    Fresh();
    Ready(c.coins);
    GameObject* shop = Shop(true);
    Handle<GameObject> kept = shop;
    // The state is changed with the shop already open, so the buy has to judge it at the moment of
    // the press, not when the shop was opened.
    c.set(*this);
    // Cleared so that the message checked below can only come from this buy.
    gm->Messagge.clear();
    Tap(shop, "Items/" + std::string(c.item) + "/Buy");
    if (c.outcome == Bought) {
      // Checked before the next step, since the sound has to start within the press itself.
      EXPECT_EQ(shared->PlayingClip(), reload);
    } else if (c.outcome != Silent) {
      EXPECT_EQ(shared->PlayingClip(), leave);
    }
    Step();
    c.check(*this);
    EXPECT_EQ(gm->Messagge, c.message);
    EXPECT_EQ(Count("Messaggio"), *c.message ? 1 : 0);
    EXPECT_EQ(Count("TestoNegativo"), c.outcome == Short ? 1 : 0);
    // A sale takes its coins and closes the shop over some frames, so both are checked only after
    // this wait. For refusals the same wait shows that nothing is taken late.
    StepSeconds(0.2);
    const bool bought = c.outcome == Bought;
    // A buyer starts with exactly the price, so a sale leaves 0.
    EXPECT_EQ(hud->NumberCoin, bought ? 0 : c.coins) << "a refused buy never takes a coin";
    EXPECT_EQ(store().GetInt("NumberCoin"), c.coins) << "coins reach the store later";
    EXPECT_EQ(gm->Punteggio - score, c.points);
    EXPECT_EQ(kept.Get() == nullptr, bought) << "a sale closes the shop; a refusal keeps it";
    EXPECT_EQ(gm->ArenaStop, !bought);
  }
}

TEST_F(ShopsTest, DescriptionsSpeakTheGamesLanguage) {
  // The language has to be stored before Ready builds the scene that will show it.
  store().SetInt("SavedLanguage", 1);
  Ready(0);
  GameObject* shop = Shop(true);
  Step();
  const Text* heart = Card(shop, "Items/Heart/Description")->GetComponent<Text>();
  const Text* emp = Card(shop, "Items/Emp/Description")->GetComponent<Text>();
  EXPECT_EQ(heart->text, Texts::For(1).DescrizioneCuore);
  EXPECT_EQ(emp->text, Texts::For(1).DescrizioneEMP);
  // Without this, a shop that ignored the language would still pass if both languages had the same
  // text.
  EXPECT_NE(emp->text, Texts::English().DescrizioneEMP);
  EXPECT_EQ(Card(shop, "Items/Heart/Buy/Price")->GetComponent<Text>()->text, "100");
}

// ---- the gun shop -----------------------------------------------------------------------------

TEST_F(ShopsTest, GunShopOffersSpecialWeaponsAndTheDroneOnceFoundAndInArenasAlways) {
  struct Case {
    const char* what;
    bool arena;
    int found2, drone;  // ArmaSpeciale2 (weapon 16) and SpecialDrone
    std::vector<std::string> onSale;
  };
  const std::vector<std::string> ordinary = {"W3", "W6", "W9", "W10", "W12", "W14"};
  // Appends to a copy of the ordinary list. The order counts, because the result is compared with
  // the shelf's entries one by one.
  auto plus = [&](std::vector<std::string> more) {
    std::vector<std::string> all = ordinary;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"a new player", false, 0, 0, plus({"W20"})},
      {"weapon 16 and the drone found", false, 1, 1, plus({"W16", "W20", "Drone"})},
      {"an arena", true, 0, 0, plus({"W15", "W16", "W17", "W18", "W19", "W20", "Drone"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene = std::make_unique<Scene>(engine, "Test");
    Fresh();
    store().SetInt("ArmaSpeciale2", c.found2);
    store().SetInt("SpecialDrone", c.drone);
    // Set to 1 in each case, and W20 is accordingly in every expected list, even the new player's.
    store().SetInt("ArmaSpeciale6", 1);
    Ready(0, [&] { gm->InArena = c.arena; });
    GameObject* shop = Shop(false);
    Step();
    ShopNavigator* shelf = shop->GetComponent<ShopNavigator>();
    std::vector<std::string> names;
    for (auto& v : shelf->Voci) names.push_back(v->Name());
    EXPECT_EQ(names, c.onSale);
    for (const char* gone : {"W15", "W17", "Drone"})
      if (std::find(c.onSale.begin(), c.onSale.end(), gone) == c.onSale.end()) {
        // An offer that is not on sale must be missing from the panel itself, not just skipped by
        // the navigator.
        EXPECT_EQ(Card(shop, std::string("Grid/") + gone), nullptr) << gone;
      }
    EXPECT_TRUE(gm->ArenaStop) << "the offers taken off never let the waves go";
  }
}

TEST_F(ShopsTest, GunShopSellsAWeaponWholeOrRefusesShortOfCoins) {
  // One case has exactly the price of W9 and the other one coin less.
  for (int coins : {250, 249}) {
    SCOPED_TRACE(coins);
    scene = std::make_unique<Scene>(engine, "Test");
    Fresh();
    Ready(coins);
    Handle<GameObject> shop = Shop(false);
    EXPECT_EQ(Card(shop.Get(), "Coins/Count")->GetComponent<Text>()->text, std::to_string(coins));
    Tap(shop.Get(), "Grid/W9/Buy");
    Step();
    EXPECT_EQ(Count("TestoNegativo"), coins < 250 ? 1 : 0);
    StepSeconds(0.2);
    const bool bought = coins >= 250;
    EXPECT_EQ(gm->numeroArma, bought ? 9 : 5);
    // The weapon in hand started at 50 wear, so 100 shows that the new one does not inherit it.
    EXPECT_FLOAT_EQ(gm->ResistenzaWeapon, bought ? 100 : 50);
    EXPECT_EQ(hud->NumberCoin, bought ? 0 : coins);
    EXPECT_EQ(gm->Punteggio - score, bought ? 200 : 0);
    EXPECT_EQ(shop.Get() == nullptr, bought);
    EXPECT_EQ(gm->ArenaStop, !bought);
  }
}

// ---- the arena's waves ------------------------------------------------------------------------

TEST_F(ShopsTest, ArenaWavesWaitWhileAShopIsOpenAndGoOnAfter) {
  struct Case {
    const char* what;
    bool powerUp;
    std::function<void(ShopsTest&, GameObject*)> end;
  };
  // The cases end the shop by its button, by key, by controller and by destroying the object
  // outright. The last never goes through the close button, so the waves and the player must be
  // released by the shop's removal as well.
  const Case cases[] = {
      {"power-up shop closed", true, [](ShopsTest& t, GameObject* s) { t.Tap(s, "Close"); }},
      {"gun shop closed", false, [](ShopsTest& t, GameObject* s) { t.Tap(s, "Close"); }},
      {"closed with Backspace", true, [](ShopsTest& t, GameObject*) { t.Key("Backspace"); }},
      {"closed with a controller's B", false,
       [](ShopsTest& t, GameObject*) { t.Key("b", InputEvent::Type::PadButtonDown); }},
      {"removed by a scene clean-up", true,
       [](ShopsTest& t, GameObject* s) { t.scene->Destroy(s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene = std::make_unique<Scene>(engine, "Test");
    Fresh();
    Ready(1000, [&] { gm->InArena = true; });
    EXPECT_FALSE(gm->ArenaStop);
    Handle<GameObject> shop = Shop(c.powerUp);
    // A few frames pass to show that the hold lasts and is not just set at the opening.
    Step(5);
    EXPECT_TRUE(gm->ArenaStop);
    EXPECT_TRUE(player->StopPlayer) << "the player stands at the counter";
    EXPECT_FALSE(player->ShootActive);
    c.end(*this, shop.Get());
    StepSeconds(0.2);
    EXPECT_EQ(shop.Get(), nullptr);
    EXPECT_FALSE(gm->ArenaStop);
    EXPECT_FALSE(player->StopPlayer);
    EXPECT_TRUE(player->ShootActive);
    EXPECT_EQ(hud->NumberCoin, 1000);
  }
}

// ---- the terminal and the keys ----------------------------------------------------------------

TEST_F(ShopsTest, TerminalOpensItsShopOnceAtTheActionButtonOnlyWhileThePlayerStandsThere) {
  Ready(0);
  // The terminal is placed far from the player, and the tests call its enter and exit handlers by
  // hand, so they alone decide whether the player stands there.
  GameObject* t = scene->Instantiate("shops/PowerUpTerminal", {40, 40, 0}, 0.0f);
  ASSERT_NE(t, nullptr);
  Step();
  GunShoop* terminal = t->GetComponent<GunShoop>();
  Collider2D& body = Toucher("Player");
  Action();
  EXPECT_EQ(Count("PowerUpStore"), 0) << "not from afar";
  terminal->OnTriggerEnter(body);
  // Each round lowers the flag and steps, so these are four separate presses and not one long one.
  // They must still leave a single shop.
  for (int i = 0; i < 4; ++i) {
    Action();
    player->Azione = false;
    Step();
  }
  EXPECT_EQ(Count("PowerUpStore"), 1) << "however often asked";
  EXPECT_EQ(Count("WeaponStore"), 0);
  Key("Backspace");
  StepSeconds(0.2);
  EXPECT_EQ(Count("PowerUpStore"), 0);
  // After the exit the same action must do nothing, although it opened the shop while the player
  // stood there.
  terminal->OnTriggerExit(body);
  Action();
  EXPECT_EQ(Count("PowerUpStore"), 0);
}

TEST_F(ShopsTest, KeysPickACardAndTheActionKeyBuysItButNotThePressThatOpened) {
  Ready(1000);
  // The heart is the card selected at first, and with 2 health it could be sold. An opening press
  // that also bought would therefore show in the coins.
  player->Health = 2;
  GameObject* t = scene->Instantiate("shops/PowerUpTerminal", {40, 40, 0}, 0.0f);
  Step();
  t->GetComponent<GunShoop>()->OnTriggerEnter(Toucher("Player"));
  // The opening press: Space goes down, and the action pulse it raises opens the shop.
  InputEvent space;
  space.name = "Space";
  engine.input().BeginFrame();
  engine.input().Apply(space);
  player->Azione = true;
  Step();
  space.type = InputEvent::Type::KeyUp;
  engine.input().BeginFrame();
  engine.input().Apply(space);
  Step(3);
  ShopNavigator* shelf = scene->FindObjectOfType<ShopNavigator>();
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(hud->NumberCoin, 1000) << "the opening press buys nothing";
  EXPECT_TRUE(Card(&shelf->gameObject(), "Items/Heart/Selected")->ActiveSelf());
  // With four cards to a row, Down adds 4 to the selected index and Up takes 4 off. From the heart
  // at 0 the keys lead to 1, 5, 4, 0, 1 and 2, the last being ExtraLife.
  Key("Right");  // the drone
  Key("Down");   // under it, the shield (4 to a row)
  Key("Left");   // the battery
  Key("Up");     // over it, the heart
  Key("Right");
  Key("Right");  // the extra-heart fraction
  EXPECT_EQ(shelf->Voci[static_cast<size_t>(shelf->Selezionata)]->Name(), "ExtraLife");
  EXPECT_FALSE(Card(&shelf->gameObject(), "Items/Heart/Selected")->ActiveSelf());
  // The first Down goes from 2 to 6, the last of the seven cards. A second would lead to 10, where
  // there is no card, so the selection stays.
  Key("Down");
  Key("Down");  // stays on the last row
  EXPECT_EQ(shelf->Voci[static_cast<size_t>(shelf->Selezionata)]->Name(), "Recharge");
  Key("Left");
  Key("Left");  // the battery
  // The action flag is still up from the opening press, so it is lowered and a frame passes before
  // Space is used to buy.
  player->Azione = false;
  Step();
  // A battery is sold only to the owner of a drone that is not fully charged, so both conditions
  // are set up here. The price of 50 then leaves 950 of the 1000 coins.
  battery->SetFillAmount(0.2f);
  gm->SalvaDrone = 1;
  Key("Space");
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(battery->FillAmount(), 1);
  EXPECT_EQ(hud->NumberCoin, 950);
  EXPECT_EQ(Count("PowerUpStore"), 0);
}

}  // namespace shops_test
}  // namespace hb
