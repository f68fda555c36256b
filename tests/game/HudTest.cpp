/*
 * Checks what the HUD shows for a given state of the player and the game manager, and what its
 * buttons change in return. Ready builds a HUD from bare images and texts, wires them into the
 * script and sets the player's health. The script copies some values in one frame and shows them
 * in the next, so several tests step twice or check the old picture in between. The button tests
 * call the handlers directly and then read the manager.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/GameFixture.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace {

class HudTest : public test::GameFixture {
 protected:
  void Ready(int health, int containers) {
    // Stored before Build, because the heart containers are read when the level is created.
    store().SetInt("PlayerVitaMassima", containers);
    Build([&] {
      GameObject* h = scene->CreateObject("HUD");
      hud = h->AddComponent<UI_script>();
      // Ten hearts plus an eleventh at index 10, which the heart tests read as the plus sign.
      for (int i = 0; i < 11; ++i)
        hud->Heart.push_back(scene->CreateObject("Heart", h)->AddComponent<Image>());
      for (int i = 0; i < 10; ++i) {
        GameObject* slot = scene->CreateObject("Slot", h);
        // Hidden at first, so the slots counted later are those the HUD switched on itself.
        slot->SetActive(false);
        hud->CuoriExtra.push_back(slot);
      }
      hud->CounterEL = scene->CreateObject("Extra", h)->AddComponent<Image>();
      hud->TextCoin = scene->CreateObject("Coins", h)->AddComponent<Text>();
      hud->Scudo = scene->CreateObject("Shield", h)->AddComponent<Image>();
      hud->ResistenzaArma = scene->CreateObject("Wear", h)->AddComponent<Image>();
    });
    StepSeconds(0.25);
    player->Health = health;
    Step(2);  // the HUD shows what it copied in the previous frame
  }
  std::vector<bool> Hearts() {
    std::vector<bool> out;
    for (auto& h : hud->Heart) out.push_back(h->gameObject().ActiveSelf());
    return out;
  }
  int Slots() {
    int n = 0;
    for (auto& s : hud->CuoriExtra) n += s->ActiveSelf();
    return n;
  }
  UI_script* hud = nullptr;
};

struct HeartCase {
  int health, containers, shown, slots;
  bool plusHeart;
};

class HudHeartsTest : public HudTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HudHeartsTest, HeartsAndContainers) {
  const HeartCase& c = GetParam();
  Ready(c.health, c.containers);
  auto hearts = Hearts();
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(hearts[static_cast<size_t>(i)], i < c.shown) << "icon " << i;
  EXPECT_EQ(hearts[10], c.plusHeart);
  EXPECT_EQ(Slots(), c.slots);
}

// Hearts follow health and slots follow containers, so 3 of 5 shows three hearts in five slots.
// The plus sign appears in the row with ten hearts. Full health at five containers does not bring
// it up.
INSTANTIATE_TEST_SUITE_P(Table, HudHeartsTest,
                         ::testing::Values(HeartCase{3, 5, 3, 5, false},
                                           HeartCase{10, 10, 10, 10, true},
                                           HeartCase{0, 3, 0, 3, false},
                                           HeartCase{5, 5, 5, 5, false}));

TEST_F(HudTest, TwoHeartsLostInOneFrameShowTheNextFrame) {
  Ready(5, 5);
  player->Health = 3;
  Step();  // copies the new health
  // After one frame the HUD has copied the 3 but still shows five hearts. In the next frame both
  // lost hearts go together.
  EXPECT_TRUE(Hearts()[4]);
  Step();
  EXPECT_FALSE(Hearts()[3]);
  EXPECT_FALSE(Hearts()[4]);
}

TEST_F(HudTest, ExtraHeartBarBecomesAContainerAndRestartsAtATenth) {
  Ready(3, 3);
  EXPECT_FLOAT_EQ(hud->Fill, 0.1f) << "a stored 0 shows as 0.1";
  // A full bar is turned into a container within one frame. The new container count is there at
  // once, while the player's health follows a little later.
  hud->Fill = 1.0f;
  Step();
  EXPECT_EQ(gm->PlayerVitaMassima, 4);
  EXPECT_FLOAT_EQ(hud->Fill, 0.1f);
  EXPECT_FLOAT_EQ(store().GetFloat("Fill"), 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(player->Health, 4) << "a new container comes full";
  // At ten containers a full bar only restarts.
  gm->PlayerVitaMassima = 10;
  hud->Fill = 1.0f;
  player->Health = 2;
  Step();
  EXPECT_EQ(gm->PlayerVitaMassima, 10);
  StepSeconds(0.3);
  // At the limit of ten the full bar gives no refill either: health stays at 2.
  EXPECT_EQ(player->Health, 2);
}

TEST_F(HudTest, CoinsShieldAndWearFollowTheGame) {
  Ready(3, 3);
  hud->NumberCoin = 42;
  player->ScudoHealth = 50;
  gm->ResistenzaWeapon = 25;
  Step();
  EXPECT_EQ(hud->TextCoin->text, "42");
  // Shield and wear run from 0 to 100 and the bars from 0 to 1, so 50 fills half and 25 a quarter.
  EXPECT_FLOAT_EQ(hud->Scudo->FillAmount(), 0.5f);
  EXPECT_TRUE(hud->Scudo->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(hud->ResistenzaArma->FillAmount(), 0.25f);
  player->ScudoHealth = 0;
  Step();
  EXPECT_FALSE(hud->Scudo->gameObject().ActiveSelf()) << "no shield, no bar";
}

TEST_F(HudTest, EmpButtonWorksOnlyWithABomb) {
  Ready(3, 3);
  // A template with nothing but a name is enough to count, and it brings no blast that would slow
  // down time.
  engine.templates().Add("EMP", Json{{"name", "EMP"}});
  hud->BombaEMP();
  EXPECT_EQ(Count("EMP"), 0);
  gm->BombaEmp = 1;
  Step();
  EXPECT_EQ(hud->countPower, 1) << "the ready look a frame after the bomb arrived";
  hud->BombaEMP();
  EXPECT_EQ(Count("EMP"), 1);
  EXPECT_EQ(gm->BombaEmp, 0);
  EXPECT_EQ(store().GetInt("BombaEmp"), 0);
  EXPECT_EQ(hud->countPower, 0);
}

TEST_F(HudTest, WeaponPanelOpensClosesAfterFourSecondsAndSwapsOnlyWithAReserve) {
  Ready(3, 3);
  hud->Weapon1();
  EXPECT_FALSE(hud->Disattivo);
  StepSeconds(3.9);
  EXPECT_FALSE(hud->Disattivo);
  // 4.1 s in all, just past the four seconds after which the panel closes.
  StepSeconds(0.2);
  EXPECT_TRUE(hud->Disattivo);
  hud->Weapon1();
  gm->SecondaArma = 0;
  hud->Weapon2();  // an empty reserve only closes the panel
  EXPECT_EQ(gm->numeroArma, 1);
  EXPECT_TRUE(hud->Disattivo);
  gm->SecondaArma = 5;
  gm->ResistenzasecondaArma = 70;
  // Lets the HUD take in the new reserve before the swap. The swap then exchanges the two: 5 goes
  // into use and 1 into reserve.
  Step();
  hud->Weapon2();
  EXPECT_EQ(gm->numeroArma, 5);
  EXPECT_EQ(gm->SecondaArma, 1);
}

}  // namespace
}  // namespace hb
