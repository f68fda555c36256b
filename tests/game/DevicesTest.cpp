// Doors, terminals and the timing game, built from the shipped templates: locks and cards, the
// lock icon and its sound, allies and enemies at doors, the game's hit and miss, how long its
// bar runs, and terminals that each open their own door.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "audio/SoundManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "pickups/Inventary_Oggetto.hpp"
#include "pickups/Invetario.hpp"
#include "story/Door.hpp"
#include "story/PressGame.hpp"
#include "story/PressGameDoor.hpp"
#include "story/Terminalescript.hpp"
#include "support/GameFixture.hpp"
#include "support/MapRun.hpp"
#include "ui/ObjectivePosition.hpp"

namespace hb {
namespace {

/// Far from the origin, where the test's own touchers sit, so only the calls a test makes reach
/// the devices.
constexpr Vec3 kFar{50, 50, 0};

/// A table case's name for the test's name.
template <class P>
std::string CaseName(const ::testing::TestParamInfo<P>& p) {
  // googletest accepts letters, digits and underscores in these names and needs them unique within
  // a suite, so the cases' name fields must keep to that.
  return p.param.name;
}

// Places the shipped devices far from the origin and works them by calling their trigger methods
// with a toucher's collider, so the frame of each contact is known exactly. Ready comes first in
// every test, since it sets up the scene, the shared sound source and the inventory that the other
// helpers use. A lock changes inside the trigger call or in the Step after it, while the
// animator's flag may follow a frame later. The derived fixtures add the timing game and the
// terminals on top.
class DevicesTest : public test::GameFixture {
 protected:
  void Ready() {
    Build([&] {
      GameObject* s = scene->CreateObject("Sound");
      shared = s->AddComponent<AudioSource>();
      SoundManager* sm = s->AddComponent<SoundManager>();
      // The clips are kept as pointers too, so Sounded can tell by identity which of the two is
      // playing.
      sm->SbloccaSoundKey = unlockSound = engine.assets().GetSound("door_unlock");
      sm->ChisaSoundKey = lockedSound = engine.assets().GetSound("door_locked");
      inv = scene->CreateObject("Inventory")->AddComponent<Invetario>();
    });
    Step();
  }
  /// A door from its template; locked with `key` unless key is 0.
  Door* PlaceDoor(int key, Vec3 at = kFar) {
    Door* d = scene->Instantiate("devices/Door", at, 0)->GetComponent<Door>();
    // Set before the door's first Step, so it starts up with the lock the test asked for.
    d->ChiusaAChiave = key != 0;
    d->NumeroChiave = key;
    Step();
    return d;
  }
  // Reads the animator's flag and not the position of the leaves. It can lag behind the lock, so
  // tests run a Step or two before asking.
  bool Shown(Door* d) const { return d->Anim.Get()->GetBool("open"); }
  /// The shared effects source is playing `clip` now; stops it, so a later play shows.
  bool Sounded(AudioClip* clip) {
    // The clip is compared as well, because the lock and unlock sounds share this one source.
    // Since the source is stopped here, asking twice in a row gives false the second time.
    bool was = shared->IsPlaying() && shared->PlayingClip() == clip;
    shared->Stop();
    return was;
  }
  void Key(const char* name, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.name = name;
    engine.input().Apply(e);
  }
  /// One frame with this frame's input edges, as the game loop gives them.
  void Frame(const std::function<void()>& input) {
    // Old presses are closed before the new ones are applied. In the opposite order the Step would
    // not see them.
    engine.input().BeginFrame();
    input();
    Step();
  }
  Collider2D& PlayerCollider() { return Toucher("Player"); }

  AudioSource* shared = nullptr;
  Invetario* inv = nullptr;
  AudioClip *unlockSound = nullptr, *lockedSound = nullptr;
};

TEST_F(DevicesTest, LockedDoorWithoutItsCardShowsTheLockAndBuzzesOncePerApproach) {
  Ready();
  Door* door = PlaceDoor(1);
  GameObject* lock = door->KeySprite.Get();
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(lock->ActiveSelf()) << "no icon until someone stands at the door";
  Collider2D& p = PlayerCollider();
  door->OnTriggerEnter(p);
  Step();
  EXPECT_TRUE(lock->ActiveSelf());
  EXPECT_TRUE(Sounded(lockedSound));
  // Nothing touches the door at this distance, so staying in contact is played by hand, one call a
  // frame. The source was stopped by the check above, so a sound found afterwards would be a new
  // buzz.
  for (int i = 0; i < 30; ++i) {
    door->OnTriggerStay(p);
    Step();
  }
  EXPECT_FALSE(Sounded(lockedSound)) << "once while the player stays";
  EXPECT_FALSE(Shown(door));
  EXPECT_TRUE(door->ChiusaAChiave);
  // Leaving is what ends an approach. The Step between exit and entry keeps the two in separate
  // frames.
  door->OnTriggerExit(p);
  Step();
  door->OnTriggerEnter(p);
  Step();
  EXPECT_TRUE(Sounded(lockedSound)) << "stepping out and back in buzzes again";
}

struct CardCase {
  const char* name;
  int held;
  bool opens;
};

class DoorCardTest : public DevicesTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(DoorCardTest, TheRightCardUnlocksBothDoorsAtOnceAndIsUsedUp) {
  const CardCase& c = GetParam();
  Ready();
  // The paired door has another number, 3, so no card used here fits it and it can open only
  // through its link to the first door.
  Door* paired = PlaceDoor(3, kFar + Vec3{10, 0, 0});
  Door* door = PlaceDoor(2);
  door->SecondaPorta = true;
  door->SecondaPortaScript = paired;
  // Count holds the number of the card carried, with 0 for none. A 2 opens door 2 and drops to 0,
  // while a 1 does not fit and stays 1.
  inv->Count = c.held;
  door->OnTriggerEnter(PlayerCollider());
  Step();
  EXPECT_EQ(!door->ChiusaAChiave, c.opens) << "decided in the first frame of contact";
  EXPECT_EQ(!paired->ChiusaAChiave, c.opens);
  EXPECT_EQ(inv->Count, c.opens ? 0 : c.held);
  EXPECT_EQ(Sounded(unlockSound), c.opens);
  // The handle reads as null once the icon object has been destroyed, so this tells a removed icon
  // from a hidden one.
  EXPECT_EQ(door->KeySprite.Get() == nullptr, c.opens) << "the icon goes with the lock";
  // The lock opened in the first frame, and the animator's flag is given one more to follow.
  Step();
  EXPECT_EQ(Shown(door), c.opens);
  if (c.opens) {
    EXPECT_EQ(door->NumeroChiave, 2) << "the card's door keeps its number";
    EXPECT_EQ(paired->NumeroChiave, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cards, DoorCardTest,
                         ::testing::Values(CardCase{"Matching", 2, true},
                                           CardCase{"OtherCard", 1, false},
                                           CardCase{"Nothing", 0, false}),
                         CaseName<CardCase>);

TEST_F(DevicesTest, AnAllyWalkingThroughUnlocksTheDoorForGood) {
  Ready();
  Door* door = PlaceDoor(3);
  Collider2D& ally = Toucher("Altri");
  // Entry and stay run without a Step between them, and the lock is checked right after, so the
  // unlocking has to happen inside these calls. The inventory is empty, which shows that an ally
  // needs no card.
  door->OnTriggerEnter(ally);
  door->OnTriggerStay(ally);
  EXPECT_FALSE(door->ChiusaAChiave);
  EXPECT_EQ(door->NumeroChiave, 0);
  EXPECT_TRUE(Sounded(unlockSound));
  Step();
  EXPECT_EQ(door->KeySprite.Get(), nullptr);
  door->OnTriggerExit(ally);
  // Unlocked does not mean open: with nobody at the door its leaves are shut again.
  Step(2);
  EXPECT_FALSE(Shown(door));
  // Later the empty-handed player walks through it like any open door.
  Collider2D& p = PlayerCollider();
  // The inventory is still empty, so only the ally's earlier visit can explain that the door
  // opens.
  door->OnTriggerEnter(p);
  Step(2);
  EXPECT_TRUE(Shown(door));
  EXPECT_FALSE(door->ChiusaAChiave);
}

TEST_F(DevicesTest, AnEnemyOpensOnlyADoorThePlayerSideHasOpened) {
  Ready();
  Door* plain = PlaceDoor(0, kFar + Vec3{10, 0, 0});
  // A door a terminal unlocked before anyone came near it.
  Door* door = PlaceDoor(5);
  PressGameDoor* link = scene->CreateObject("Link")->AddComponent<PressGameDoor>();
  link->Markatore = door;
  // Unlocks the door through the link, as a solved terminal does, with nobody having touched it.
  // Its lock is then as open as the plain door's, and what differs is that no one has been
  // through.
  link->Action();
  Step();
  Collider2D& enemy = Toucher("Enemy");
  // One complete visit. The flag is read between entry and exit, so the result says whether the
  // door opened, and the check after the exit covers its closing.
  auto enemyVisits = [&](Door* d) {
    d->OnTriggerEnter(enemy);
    Step();
    bool opened = Shown(d);
    d->OnTriggerExit(enemy);
    Step();
    EXPECT_FALSE(Shown(d)) << "nothing keeps it open for an enemy";
    return opened;
  };
  EXPECT_TRUE(enemyVisits(plain)) << "an unlocked door lets enemies through from the start";
  EXPECT_FALSE(enemyVisits(door)) << "the player has never opened it";
  Collider2D& p = PlayerCollider();
  door->OnTriggerEnter(p);
  Step(2);
  EXPECT_TRUE(Shown(door));
  // The player has to leave first. With the door still held open, the enemy's visit would prove
  // nothing.
  door->OnTriggerExit(p);
  Step(2);
  EXPECT_TRUE(enemyVisits(door)) << "once the player has been through";
}

TEST_F(DevicesTest, TheLeavesBlockTheDoorwayWhileShutAndClearItWhenOpen) {
  Ready();
  Door* door = PlaceDoor(0);
  // A ray along the corridor through the door, a little off its middle.
  auto blocked = [&] {
    PhysicsWorld::RaycastHit hit;
    // The ray starts 3 units left of the door and is 6 long, so it runs from (47, 50.4) to (53,
    // 50.4) and crosses the whole doorway.
    return scene->physics().Raycast({kFar.x - 3, kFar.y + 0.4f}, {1, 0}, 6, hit);
  };
  Step();
  EXPECT_TRUE(blocked());
  Collider2D& p = PlayerCollider();
  door->OnTriggerEnter(p);
  // The leaves need time to slide before their colliders leave the way, so half a second passes
  // here where a check of the flag needs only a Step or two.
  StepSeconds(0.5);
  EXPECT_FALSE(blocked());
  door->OnTriggerExit(p);
  StepSeconds(0.5);
  EXPECT_TRUE(blocked());
}

/// The timing game, placed from its template with its door link.
class PressGameTest : public DevicesTest {
 protected:
  // Places one game and ties it to the door: the link points at the door, and the game at the
  // link. The Step at the end is the game's first frame, which the bar test has to count. A failed
  // assertion leaves only this helper.
  void Place(Door* d) {
    game = scene->Instantiate("PressGame");
    ASSERT_NE(game, nullptr);
    pg = game->GetComponentInChildren<PressGame>();
    ASSERT_NE(pg, nullptr);
    PressGameDoor* link = game->AddComponent<PressGameDoor>();
    link->Markatore = d;
    pg->Porta = link;
    Step();
  }
  GameObject* game = nullptr;
  PressGame* pg = nullptr;
};

TEST_F(PressGameTest, APressOnTheBarUnlocksAndMarksTheDoorAPressBesideDoesNothing) {
  Ready();
  Door* door = PlaceDoor(5);
  Place(door);
  door->OnTriggerEnter(PlayerCollider());  // the icon shows while the player stands there
  Step();
  Collider2D& bar = Toucher("BarraBianca");
  // Takes the cursor off the bar explicitly, so the press misses wherever the game happened to
  // start.
  pg->OnTriggerExit(bar);
  pg->Button();
  Step();
  EXPECT_TRUE(door->ChiusaAChiave) << "a miss";
  EXPECT_EQ(Count("PressGame"), 1) << "and the game stays for another try";
  // Entering a collider that is not the bar must not count as a hit.
  pg->OnTriggerEnter(Toucher("Untagged"));
  EXPECT_FALSE(pg->Dentro);
  pg->OnTriggerEnter(bar);
  // No Step follows before the checks, so the door has to be unlocked within the press itself. The
  // game object is gone only after the Step further down.
  pg->Button();
  EXPECT_FALSE(door->ChiusaAChiave);
  EXPECT_EQ(door->NumeroChiave, 0);
  EXPECT_TRUE(door->Markatore.Get()->Marka) << "marked on the map";
  EXPECT_FALSE(door->KeySprite.Get()->ActiveSelf());
  EXPECT_TRUE(Sounded(unlockSound));
  Step();
  EXPECT_EQ(Count("PressGame"), 0);
}

TEST_F(PressGameTest, TheCursorRunsOnAndOffTheBarOnScreen) {
  Ready();
  Place(PlaceDoor(5));
  EXPECT_FALSE(pg->Dentro) << "the game never opens on a hit";
  int on = 0, off = 0;
  // The contacts come from the physics here and not from calls by the test, so this shows that the
  // cursor and the bar really meet. Off has to outweigh on, or a press at random would mostly hit.
  for (int i = 0; i < 240; ++i) {
    Step();
    (pg->Dentro ? on : off)++;
  }
  EXPECT_GT(on, 0);
  EXPECT_GT(off, on);
}

enum class Device { TouchOrClick, Space, ControllerA };

std::string DeviceName(const ::testing::TestParamInfo<Device>& p) {
  // The last case breaks out to the final return, so each path gives a value while the switch
  // still names all the devices.
  switch (p.param) {
    case Device::TouchOrClick:
      return "TouchOrClick";
    case Device::Space:
      return "Space";
    case Device::ControllerA:
      break;
  }
  return "ControllerA";
}

class PressInputTest : public PressGameTest, public ::testing::WithParamInterface<Device> {};

TEST_P(PressInputTest, EveryDevicePressesTheButton) {
  Ready();
  Door* door = PlaceDoor(5);
  Place(door);
  // The cursor is put on the bar by hand, so the result depends only on whether the press arrives.
  pg->OnTriggerEnter(Toucher("BarraBianca"));
  switch (GetParam()) {
    case Device::TouchOrClick:
      // Goes through the button found by its path in the placed template, so the template's own
      // wiring is tested too.
      scene->Find("PressGame/Panel/Press")->GetComponent<Button>()->Press();
      break;
    case Device::Space:
      Frame([&] { Key("Space", true); });
      break;
    case Device::ControllerA:
      Frame([&] {
        InputEvent e;
        e.type = InputEvent::Type::PadButtonDown;
        e.name = "a";
        engine.input().Apply(e);
      });
      break;
  }
  EXPECT_FALSE(door->ChiusaAChiave);
}

INSTANTIATE_TEST_SUITE_P(Devices, PressInputTest,
                         ::testing::Values(Device::TouchOrClick, Device::Space,
                                           Device::ControllerA),
                         DeviceName);

struct StepCase {
  const char* name;
  double frame;
};

class PressBarTest : public PressGameTest, public ::testing::WithParamInterface<StepCase> {};

// The count falls by 0.02 a frame however long the frame is, so both frame times share the same
// bounds: 100 frames take about 1.7 s at sixty a second and 3.3 s at thirty.
TEST_P(PressBarTest, TheBarRunsFiftyToAHundredFramesWhateverTheFrameTime) {
  Ready();
  Door* door = PlaceDoor(5);
  // Starting values outside the expected range, so the first round replaces both.
  int shortest = 1000, longest = 0;
  // Each game draws its own length, so one round could pass by luck. The bounds must hold for all
  // twelve.
  for (int round = 0; round < 12; ++round) {
    Place(door);
    Animator* slide = pg->AnimatorWhitebar.Get();
    ASSERT_NE(slide, nullptr);
    // Adds back what the first frame took off: a reading of 1.48 means 1.5 was drawn, which makes
    // 75 frames. The frame counter starts at 1 for the same reason.
    float drawn = pg->PosizioneBarra + 0.02f;  // Place ran one frame
    EXPECT_GE(drawn, 1.0f);
    EXPECT_LE(drawn, 2.0f);
    EXPECT_GE(pg->DimensioneBarra, 0.15f);
    EXPECT_LE(pg->DimensioneBarra, 0.3f);
    int frames = 1;
    // The slide's animator is switched off when the count runs out. The limit of 300 ends the loop
    // if that never happens, and the check below then fails.
    while (slide->Enabled() && frames < 300) {
      Step(1, GetParam().frame);
      ++frames;
    }
    EXPECT_NEAR(frames, drawn / 0.02f, 1.5f) << "one physics step off each frame";
    shortest = std::min(shortest, frames);
    longest = std::max(longest, frames);
    const float x = slide->transform().LocalPosition().x;
    // Twenty more frames with the animator off: any drift would show as a changed x.
    Step(20, GetParam().frame);
    EXPECT_EQ(slide->transform().LocalPosition().x, x) << "the bar stays where it stopped";
    EXPECT_FLOAT_EQ(pg->WhiteBarr.Get()->transform().LocalScale().x, pg->DimensioneBarra);
    // The old game has to be gone before the next round places its own. Until then, game and pg
    // still point at the destroyed one.
    scene->Destroy(game);
    Step();
  }
  EXPECT_GE(shortest, 50);
  // The longest draw, 2, makes 100 frames, and one more is allowed for rounding in the repeated
  // subtraction.
  EXPECT_LE(longest, 101);
}

INSTANTIATE_TEST_SUITE_P(Frames, PressBarTest,
                         ::testing::Values(StepCase{"Sixty", 1.0 / 60},
                                           StepCase{"Thirty", 1.0 / 30}),
                         CaseName<StepCase>);

enum class Press { Fire1, Action };

struct TerminalCase {
  const char* name;
  const char* templ;
  const char* root;  // the placed terminal's name
  bool small;
  Press press;
};

class TerminalTest : public DevicesTest, public ::testing::WithParamInterface<TerminalCase> {
 protected:
  // Makes one press in the case's own way. Action sets the player's flag directly for a single
  // Step, while Fire1 passes through the input as a key, down in one frame and up in the next.
  void Use() {
    if (GetParam().press == Press::Action) {
      player->Azione = true;
      Step();
      return;
    }
    Frame([&] { Key("Left Ctrl", true); });
    Frame([&] { Key("Left Ctrl", false); });
  }
};

TEST_P(TerminalTest, EachTerminalsGameOpensItsOwnDoor) {
  const TerminalCase& c = GetParam();
  Ready();
  // Both doors have the same number, so only the terminal's link can decide which of them opens.
  Door* doorA = PlaceDoor(5, kFar + Vec3{20, 0, 0});
  Door* doorB = PlaceDoor(5, kFar + Vec3{40, 0, 0});
  auto terminal = [&](Door* d, Vec3 at) {
    GameObject* o = scene->Instantiate(c.templ, at, 0);
    // The link is set before the terminal's first Step, in the same way for both, so the two
    // differ only in their door and place.
    o->GetComponent<PressGameDoor>()->Markatore = d;
    return o->GetComponent<Terminalescript>();
  };
  Terminalescript* a = terminal(doorA, kFar + Vec3{20, 5, 0});
  Terminalescript* b = terminal(doorB, kFar + Vec3{40, 5, 0});
  Step();
  Use();
  Step(3);
  EXPECT_EQ(Count("PressGame"), 0) << "a press away from the terminals does nothing";
  // Only the second terminal is touched, so the game that appears must carry the link to door B.
  b->OnTriggerEnter(PlayerCollider());
  Use();
  Step();
  EXPECT_EQ(Count("PressGame"), 1);
  EXPECT_EQ(scene->FindObjectOfType<Terminalescript>(), a) << "a terminal works once";
  // Two terminals were placed. Using a small one removes its object and leaves 1, while a large
  // one stays standing, which keeps the count at 2.
  EXPECT_EQ(Count(c.root), c.small ? 1 : 2) << "a small terminal goes with its use";
  PressGame* pg = scene->FindObjectOfType<PressGame>();
  ASSERT_NE(pg, nullptr);
  pg->OnTriggerEnter(Toucher("BarraBianca"));
  pg->Button();
  EXPECT_FALSE(doorB->ChiusaAChiave);
  EXPECT_TRUE(doorA->ChiusaAChiave);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TerminalTest,
                         ::testing::Values(TerminalCase{"TerminalFire1", "devices/Terminal",
                                                        "Terminal", false, Press::Fire1},
                                           TerminalCase{"TerminalAction", "devices/Terminal",
                                                        "Terminal", false, Press::Action},
                                           TerminalCase{"SmallTerminalAction",
                                                        "devices/TerminalSmall", "TerminalSmall",
                                                        true, Press::Action}),
                         CaseName<TerminalCase>);

TEST_F(DevicesTest, ASmallTerminalShowsItsMarkerWithinSixUnits) {
  Ready();
  GameObject* t = scene->Instantiate("devices/TerminalSmall", kFar, 0);
  GameObject* marker = t->GetComponent<Terminalescript>()->segnalatore.Get();
  ASSERT_NE(marker, nullptr);
  // The two distances, 6.2 and 5.9, lie close on either side of the limit of 6, so a small change
  // of the range would be caught.
  player->gameObject().transform().SetPosition(kFar + Vec3{6.2f, 0, 0});
  Step(2);
  EXPECT_FALSE(marker->ActiveSelf());
  player->gameObject().transform().SetPosition(kFar + Vec3{5.9f, 0, 0});
  Step();
  EXPECT_TRUE(marker->ActiveSelf());
}

// The small map of tests/data/scenes links its devices by object properties, the way a floor
// does: each terminal and the card name their own door.
TEST(DevicesMapTest, TheMapsLinksReachTheirDoorsAndItRunsWithoutAComplaint) {
  test::MapRun map("devices", HB_SOURCE_DIR "/tests/data/scenes/Devices.tmj");
  ASSERT_TRUE(map.loaded);
  map.Run(2.0);
  Scene& scene = map.scene();
  auto doorOf = [&](const char* object) -> std::string {
    // Returns text in each case instead of asserting, so a failed comparison shows which link
    // broke and where it led.
    GameObject* o = scene.Find(object);
    if (!o) return "no object " + std::string(object);
    // A terminal keeps its door in PressGameDoor and a card in Inventary_Oggetto. The second
    // lookup is not checked, so an object asked for here must carry one of the two.
    Door* d = o->GetComponent<PressGameDoor>()
                  ? o->GetComponent<PressGameDoor>()->Markatore.Get()
                  : o->GetComponent<Inventary_Oggetto>()->Markatore.Get();
    return d ? d->gameObject().Name() : "no door";
  };
  EXPECT_EQ(doorOf("Terminal"), "TerminalDoor");
  EXPECT_EQ(doorOf("SmallTerminal"), "SmallTerminalDoor");
  EXPECT_EQ(doorOf("Card"), "CardDoor");
}

}  // namespace
}  // namespace hb
