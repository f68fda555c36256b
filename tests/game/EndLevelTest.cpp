// The level-end screen on a small level (the real "menu/EndLevel" template over a game state,
// HUD, dialogue manager and save keeper), and the level select's stars and locks.
#include <memory>
#include <string>
#include <vector>

#include "arena/AnimatorCoinRicompensa.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/LocalRewardedAds.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/EndLevelScript.hpp"
#include "game/LevelStar.hpp"
#include "game/SavedSystem.hpp"
#include "story/DialogueManager.hpp"
#include "support/GameFixture.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

/// The counts of a finished floor and its star limits: (kills, coins, deaths) for the second
/// and the third star.
struct Floor {
  int kills = 0, coins = 0, deaths = 0;
  // Kills and coins are floors to reach and deaths a ceiling, each limit included. With these
  // defaults 5 kills, 50 coins and 3 deaths earn the second star, while 49 coins or 4 deaths lose
  // it.
  int e2 = 5, c2 = 50, d2 = 3, e3 = 10, c3 = 100, d3 = 1;
};

// Builds the state the level-end screen reads, then creates the screen from its template. Tests
// call Ready once per scene, run the count with Count or StepSeconds, and then look at the screen,
// the game state, the HUD purse and the store separately, because these do not all change at the
// same moment.
class EndLevelTest : public test::GameFixture {
 protected:
  void Ready(const Floor& f, const std::string& next = "Level2", int purse = 40) {
    Build([&] {
      gm->Prossimolivello = next;
      gm->TitoloMappa = "Docking Ring";
      gm->SecondaStellaMassimoNemici = f.e2, gm->SecondaStellaMassimoCoin = f.c2;
      gm->SecondaStellaMassimoMorti = f.d2, gm->TerzaStellaMassimoNemici = f.e3;
      gm->TerzaStellaMassimoCoin = f.c3, gm->TerzaStellaMassimoMorti = f.d3;
      hud = scene->CreateObject("HUD")->AddComponent<UI_script>();
      dm = scene->CreateObject("DialogueManager")->AddComponent<DialogueManager>();
      saves = scene->CreateObject("SavedSystem")->AddComponent<SavedSystem>();
    });
    Step();
    // The counts go in after the frame that starts the objects and before the screen is created,
    // so the screen finds a finished floor. The purse is written to both the HUD and the store,
    // which lets a test tell coins that were only paid from coins that were also stored.
    gm->EnemyConteggio = f.kills, gm->CoinLevel = f.coins, gm->ContDeath = f.deaths;
    hud->NumberCoin = purse;
    store().SetInt("NumberCoin", purse);
    // Taken before the screen exists, so gm->Punteggio - score is exactly what the count adds.
    score = gm->Punteggio;
    GameObject* screen = scene->Instantiate("menu/EndLevel");
    ASSERT_NE(screen, nullptr);
    end = screen->GetComponent<EndLevelScript>();
    ASSERT_NE(end, nullptr);
  }
  /// Steps until the count is done (it takes under eight seconds).
  void Count() {
    // The limit is 600 frames, ten seconds at 60 a second. A count that never finishes therefore
    // fails the assertion below instead of hanging the run.
    for (int i = 0; i < 60 * 10 && !end->Finished(); ++i) Step();
    ASSERT_TRUE(end->Finished());
  }
  /// Lets the change asked for finish, so the next one is not ignored.
  void Settle() {
    // Drives the scene manager alone, without stepping the game, and gives up after 600 rounds so
    // that a change that never completes cannot loop forever.
    for (int i = 0; i < 600 && engine.scenes().Busy(); ++i) engine.scenes().AfterFrame();
  }
  // An empty handle counts as hidden, and an active object under an inactive parent does too,
  // since the whole chain of parents has to be active.
  bool Shown(Handle<GameObject>& o) { return o && o->ActiveInHierarchy(); }
  std::vector<bool> Stars() {
    std::vector<bool> shown;
    for (auto& s : end->Star) shown.push_back(Shown(s));
    return shown;
  }
  void Press(InputEvent::Type type, const char* name) {
    InputEvent e;
    e.type = type;
    e.name = name;
    // Each call is one input frame with a single event: the frame is opened, the event goes in,
    // and the Step lets the scripts react to it. A key press and its release therefore need two
    // calls.
    engine.input().BeginFrame();
    engine.input().Apply(e);
    Step();
  }

  UI_script* hud = nullptr;
  DialogueManager* dm = nullptr;
  SavedSystem* saves = nullptr;
  EndLevelScript* end = nullptr;
  int score = 0;
};

TEST_F(EndLevelTest, StarsFollowTheLimitsBoundariesIncludedAndReplaceAnEarlierRating) {
  struct Case {
    const char* name;
    Floor floor;
    int before;               ///< the floor's stars from an earlier visit
    std::vector<bool> shown;  ///< stars 1-3 on screen
    int stored;               ///< the floor's stars after the count
  };
  // The stored number is the highest star reached, not how many are lit. In "third without the
  // second" the second star wants 20 kills and the floor has 10, so it stays dark, but 10 kills,
  // 100 coins and 1 death meet the third star's limits, and 3 is stored with two stars on screen.
  const Case cases[] = {
      {"nothing earned", {0, 0, 1}, 0, {true, false, false}, 1},
      {"second star at its limits", {5, 50, 3}, 0, {true, true, false}, 2},
      {"a kill short of the second", {4, 50, 3}, 0, {true, false, false}, 1},
      {"a coin short of the second", {5, 49, 3}, 0, {true, false, false}, 1},
      {"a death too many for the second", {5, 50, 4}, 0, {true, false, false}, 1},
      {"third star at its limits", {10, 100, 1}, 0, {true, true, true}, 3},
      {"a death too many for the third", {10, 100, 2}, 0, {true, true, false}, 2},
      {"third without the second", {10, 100, 1, 20, 50, 3, 10, 100, 1}, 0, {true, false, true}, 3},
      {"a replay that earns less", {5, 50, 3}, 3, {true, true, false}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = std::make_unique<Scene>(engine, "Test");
    // Written before the scene is built, and for 0 as well, so that no case depends on the stars
    // the case before it stored.
    store().SetInt("StelleLV1", c.before);
    Ready(c.floor);
    Count();
    EXPECT_EQ(Stars(), c.shown);
    EXPECT_EQ(gm->StelleLV1, c.stored);
    EXPECT_EQ(store().GetInt("StelleLV1"), c.stored) << "the count stores the stars";
  }
}

TEST_F(EndLevelTest, AnArenaHasNoFloorNumberAndKeepsNoStars) {
  store().SetInt("StelleLV1", 2);
  Ready({10, 100, 0}, "");
  Count();
  EXPECT_EQ(Stars(), (std::vector<bool>{true, true, true}));
  // The screen shows all three stars, yet floor 1 keeps the 2 it had in the store and the other
  // nine stay at 0, so nothing was written under a wrong floor.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(gm->Stelle(n), n == 1 ? 2 : 0) << n;
}

TEST_F(EndLevelTest, RowsComeInTurnAndThePurseGetsTheCoinsEarnedAtTheEnd) {
  // All three stars, more than 1000 coins, 7 kills and no death: 50 + 100 + 100 + 7 + 500 and
  // a third of 1001.
  Ready({7, 1001, 0, 5, 50, 3, 7, 1000, 0});
  // When each part of the count comes: the stars, the rows, the deathless badge, the buttons.
  const double start = engine.clock().Time();
  const std::vector<std::pair<double, Handle<GameObject>*>> moments = {
      {1.0, &end->Star[0]}, {1.5, &end->Star[1]}, {2.0, &end->Star[2]},   {2.5, &end->Coin},
      {3.0, &end->Enemy},   {3.8, &end->Skull},   {4.6, &end->StarSkull}, {7.8, &end->TapButton}};
  for (const auto& [seconds, object] : moments) {
    // The wait is worked out from the start time rather than from the previous moment, so frame
    // rounding does not add up over the rows. The first star, due at 1.0 s, is looked for at about
    // 0.95 s and again at about 1.05 s.
    StepSeconds(start + seconds - 0.05 - engine.clock().Time());
    EXPECT_FALSE(Shown(*object)) << "before " << seconds << " s";
    StepSeconds(0.1);
    EXPECT_TRUE(Shown(*object)) << "at " << seconds << " s";
    // The last moment, 7.8 s, is left out because the coins have been paid by the time the
    // continue button shows.
    if (seconds < 5) {
      EXPECT_EQ(hud->NumberCoin, 40) << "nothing is paid before the end";
    }
  }
  EXPECT_TRUE(Shown(end->ButtonAds)) << "the bonus is offered with the continue";
  // This comes to 1090, as 1001 / 3 is 333 in whole numbers, and takes the purse from 40 to 1130.
  // The first star adds points but no coins, which is why the next test, where only that star is
  // earned, ends at 333.
  const int earned = 50 + 100 + 100 + 7 + 500 + 1001 / 3;
  EXPECT_EQ(end->counterMonete, earned);
  EXPECT_EQ(end->TextCounterCoin->text, std::to_string(earned));
  EXPECT_EQ(hud->NumberCoin, 40 + earned);
  EXPECT_EQ(store().GetInt("NumberCoin"), 40) << "going on or the bonus stores the coins";
  EXPECT_EQ(gm->Punteggio - score, 500 + 1000 + 1500 + 250 + 2000);
  EXPECT_EQ(gm->invincibile, 1) << "a deathless floor counts for its achievement";
  StepSeconds(0.1);
  EXPECT_EQ(end->ITuoiCoin->text, std::to_string(40 + earned));
}

TEST_F(EndLevelTest, ADeathCostsTheBadgeAndItsCoinsAndTheShareIsRoundedDown) {
  // Both values sit just on the losing side: the coin bonus needs more than 1000 coins and the
  // badge needs no death at all. Having no kills also rules out the second and third stars, so the
  // share of the coins is all that is left to pay.
  Ready({0, 1000, 1});
  Count();
  EXPECT_FALSE(Shown(end->StarSkull));
  EXPECT_EQ(end->counterMonete, 333) << "1000 coins earn no bonus; a third of them is 333";
  EXPECT_EQ(gm->Punteggio - score, 500);
  EXPECT_EQ(gm->invincibile, 0);
}

TEST_F(EndLevelTest, ContinueStoresTheCoinsEmptiesTheSlotAndGoesOnOrToTheMenuAfterTheTenth) {
  struct Case {
    const char* next;
    const char* expected;
  };
  for (const Case& c : {Case{"Level2", "Level2"}, Case{"Level11", "Menu"}}) {
    SCOPED_TRACE(c.next);
    scene = std::make_unique<Scene>(engine, "Test");
    // The slot is filled in the store here and in the live script after Ready, because continuing
    // has to empty both copies.
    store().SetInt("Salvataggio", 1);
    Ready({0, 0, 1}, c.next);
    saves->Salvataggio = 1;
    Count();
    // Capturing starts before the key press, since a load that fails may already be over, and
    // found only in the log, when the expectation is checked.
    test::LogCapture log;
    Press(InputEvent::Type::KeyDown, "Space");
    Press(InputEvent::Type::KeyUp, "Space");
    EXPECT_EQ(store().GetInt("NumberCoin"), hud->NumberCoin);
    EXPECT_EQ(store().GetInt("Salvataggio"), 0) << "a finished floor empties the slot";
    EXPECT_EQ(saves->Salvataggio, 0);
    // The menu is not built yet: its load is asked for and fails.
    EXPECT_TRUE(engine.scenes().BusyWith() == c.expected || log.Contains(c.expected))
        << "goes on to " << c.expected;
    Settle();
  }
}

TEST_F(EndLevelTest, TheControllersAPressesContinueOnlyOnceTheCountIsDone) {
  Ready({0, 0, 1});
  Press(InputEvent::Type::PadButtonDown, "a");
  EXPECT_FALSE(engine.scenes().Busy()) << "nothing to press while the count runs";
  Count();
  // The button is still held from the ignored press, so it has to be released before a second
  // press can count as a new one.
  Press(InputEvent::Type::PadButtonUp, "a");
  Press(InputEvent::Type::PadButtonDown, "a");
  EXPECT_EQ(engine.scenes().BusyWith(), "Level2");
  Settle();
}

TEST_F(EndLevelTest, TheBonusTableAndTheScreensOwnValueForTheLastDraw) {
  Ready({0, 0, 1});
  const int own = 250;  // the screen's value
  const int expected[] = {200, 300, 400, 400, 500, own};
  for (int draw = 5; draw >= 0; --draw) {
    // Raddoppia overwrites this field, so it is put back before each draw. Draw 5 must leave the
    // 250 alone, while draws 2 and 3 both give 400.
    end->raddoppio = own;
    end->randomizzaRaddoppio = draw;
    end->Raddoppia();
    EXPECT_EQ(end->raddoppio, expected[draw]) << draw;
  }
}

TEST_F(EndLevelTest, TheBonusIsPaidOnlyForAnAdvertWatchedToTheEnd) {
  struct Case {
    const char* name;
    AdShowResult::Kind ending;
    bool paid;
  };
  for (const Case& c : {Case{"watched", AdShowResult::Kind::Completed, true},
                        Case{"skipped", AdShowResult::Kind::Skipped, false},
                        Case{"failed", AdShowResult::Kind::Failed, false}}) {
    SCOPED_TRACE(c.name);
    scene = std::make_unique<Scene>(engine, "Test");
    // The advert service is replaced before the screen is built, so each case plays out with its
    // own ending.
    engine.SetRewardedAds(std::make_unique<LocalRewardedAds>(
        engine.mainThread(), LocalRewardedAds::Script{true, c.ending}));
    Ready({0, 0, 1});
    Count();
    // The floor has no kills, no coins and only the first star, so the count pays nothing and the
    // purse is still 40. That is why an unpaid case expects 40 in the store.
    const int purse = hud->NumberCoin, bonus = end->raddoppio;
    ASSERT_GT(bonus, 0);
    end->ButtonAds->GetComponent<Button>()->Press();
    Step();
    EXPECT_EQ(Shown(end->ButtonAds), !c.paid) << "the button goes once the bonus is paid";
    // The button is checked one frame after the press, but the coins get two seconds to reach the
    // purse.
    StepSeconds(2.0);
    EXPECT_EQ(hud->NumberCoin, purse + (c.paid ? bonus : 0));
    EXPECT_EQ(store().GetInt("NumberCoin"), c.paid ? purse + bonus : 40)
        << "the coin reward stores the purse";
    if (c.paid) {
      EXPECT_EQ(end->RicompensaText->text, "+" + std::to_string(bonus));
    }
  }
}

// The level select: the stars each floor earned and the floors they open.
class LevelStarTest : public test::GameFixture {
 protected:
  void Ready(const std::vector<int>& stars) {
    Build([&] {
      select = scene->CreateObject("LevelSelect")->AddComponent<LevelStar>();
      std::vector<Handle<GameObject>>* masks[] = {
          &select->Star1, &select->Star2, &select->Star3, &select->Star4, &select->Star5,
          &select->Star6, &select->Star7, &select->Star8, &select->Star9, &select->Star10};
      for (int floor = 0; floor < LevelStar::kFloors; ++floor) {
        for (int m = 0; m < 3; ++m) masks[floor]->push_back(scene->CreateObject("Mask"));
        select->livelliOscurati.push_back(scene->CreateObject("Dark"));
        // No earlier floor can open the first one, so its dark cover has to start switched off.
        if (floor == 0) select->livelliOscurati[0]->SetActive(false);  // the first is open
        select->ButtonLevvel.push_back(scene->CreateObject("Button")->AddComponent<Button>());
      }
      // Vector index 0 is floor 1. Floors past the end of the list get no entry and count as
      // having no stars.
      for (size_t n = 0; n < stars.size(); ++n)
        store().SetInt("StelleLV" + std::to_string(n + 1), stars[n]);
    });
  }
  std::vector<bool> Masks(int floor) {
    std::vector<Handle<GameObject>>* masks[] = {
        &select->Star1, &select->Star2, &select->Star3, &select->Star4, &select->Star5,
        &select->Star6, &select->Star7, &select->Star8, &select->Star9, &select->Star10};
    std::vector<bool> shown;
    for (auto& m : *masks[floor - 1]) shown.push_back(m->ActiveSelf());
    return shown;
  }
  // A floor is open only when its button can be pressed and its dark cover is off, so a change to
  // just one of the two fails the tests.
  bool Open(int floor) {
    return select->ButtonLevvel[floor - 1]->interactable &&
           !select->livelliOscurati[floor - 1]->ActiveSelf();
  }
  LevelStar* select = nullptr;
};

TEST_F(LevelStarTest, MasksShowTheStarsMissingAndAStarOpensTheNextFloor) {
  Ready({3, 1, 0, 2});
  Step();
  EXPECT_EQ(Masks(1), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Masks(2), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Masks(3), (std::vector<bool>{true, true, true})) << "never finished";
  EXPECT_EQ(Masks(4), (std::vector<bool>{false, false, true}));
  // A floor's own stars do not open it; the floor before decides. Floor 4 stays shut because floor
  // 3 has none, although floor 4 itself has 2, and those 2 open floor 5.
  const bool open[] = {true, true, true, false, true, false, false, false, false, false};
  for (int floor = 1; floor <= 10; ++floor) EXPECT_EQ(Open(floor), open[floor - 1]) << floor;
  EXPECT_EQ(select->StelleLV2, 1);

  // Only the game state changes here, not the store, so the screen has to read the live value
  // again in a later frame.
  gm->StelleLV3 = 1;  // floor 3 finished while the menu shows
  Step();
  EXPECT_TRUE(Open(4)) << "the next floor opens as soon as the one before has a star";
}

TEST_F(LevelStarTest, UnlockingEveryFloorKeepsTheStarsEarned) {
  Ready({3, 0, 2});
  Step();
  select->SbloccaLivelli();
  Step();
  // Unlocking raises floors without a star to 1 and leaves the others alone: 3, 0, 2 becomes 3, 1,
  // 2. One star on each floor is enough to open the one after it.
  const int expected[] = {3, 1, 2, 1, 1, 1, 1, 1, 1, 1};
  for (int floor = 1; floor <= 10; ++floor) {
    EXPECT_EQ(gm->Stelle(floor), expected[floor - 1]) << floor;
    EXPECT_TRUE(Open(floor)) << floor;
  }
  EXPECT_EQ(store().GetInt("StelleLV2"), 0) << "stored with the next scene change";
}

}  // namespace
}  // namespace hb
