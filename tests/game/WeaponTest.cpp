/*
 * Checks how the player's weapons fire, wear out and give way to the reserve. The fixture saves a
 * weapon and its wear, builds a player with three muzzles, and registers bare templates for the
 * projectiles, so shots can be counted and measured where they were placed. Tests then call Shoot
 * and Step frame by frame, and read the result from the game state or from the list of shots. Much
 * of the timing rests on a step of 1/60 s, and the expected balance is written out in a table of
 * its own.
 */
#include <cmath>
#include <set>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "support/GameFixture.hpp"
#include "weapons/WeaponTable.hpp"

namespace hb {
namespace {

class WeaponTest : public test::GameFixture {
 protected:
  /// A player with a weapon pivot and its three muzzles (the side ones turned by 15 degrees).
  void Ready(int weapon, float wear = 100, int reserve = 0, float reserveWear = 100) {
    // Written before Build, so the game state starts with this weapon, reserve and wear.
    store().SetInt("numeroArma", weapon);
    store().SetFloat("ResistenzaWeapon", wear);
    store().SetInt("SecondaArma", reserve);
    store().SetFloat("ResistenzasecondaArma", reserveWear);
    Build([&] {
      GameObject* pivot = scene->CreateObject("Weapon", &player->gameObject());
      auto muzzle = [&](const char* name, Vec2 at, float turn) {
        GameObject* m = scene->CreateObject(name, pivot);
        m->transform().SetLocalPosition({at, 0});
        m->transform().SetLocalRotation(turn);
        return m;
      };
      // Exactly one unit out along the pivot's own axis, so the offset of a shot from the pivot
      // can be compared directly with a unit heading.
      player->PointShoot = muzzle("Muzzle", {1, 0}, 0);
      player->PointShoot2 = muzzle("MuzzleUp", {1, 0.2f}, 15);
      player->PointShoot3 = muzzle("MuzzleDown", {1, -0.2f}, -15);
      player->Weapon = pivot;
    });
    // The projectile numbers the table can draw, among others. The templates hold just a name: the
    // shots don't fly off, and Shots() finds them whatever their number.
    for (int n : {0,  1,  2,  4,  8,  10, 11, 12, 16, 17, 18, 19, 20, 21,
                  22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 38, 39, 40})
      engine.templates().Add("Bullet/" + std::to_string(n), Json{{"name", "Shot"}});
    Step();
  }
  // Shots come back in the scene's order, which the tests take as placement order when they use
  // back() or an index. Those already marked for destruction are left out.
  std::vector<GameObject*> Shots() {
    std::vector<GameObject*> out;
    for (auto& o : scene->Objects())
      if (o->Name() == "Shot" && !o->IsBeingDestroyed()) out.push_back(o.get());
    return out;
  }
  /// Holds fire for a number of frames.
  void Fire(int frames) {
    // Holding the trigger means one Shoot call before each step; the countdown between shots moves
    // on only in frames that have such a call.
    for (int i = 0; i < frames; ++i) {
      player->Shoot();
      Step();
    }
  }
};

// The twenty weapons as the game is balanced: a wrong number here is a weapon that plays wrong.
struct WeaponRow {
  float danno, dannoBoss, interval, wear;
  int bulletLow, bulletHigh;  // the projectile templates, both included
  // The order matters: the table test reads any value from Spread3 upwards as a spread.
  enum Pattern { Single, Burst, Spread3, Spread5 } pattern;
};
// Weapon n is in row n - 1. A wear of 0, as for weapon 1, means that firing costs nothing.
constexpr WeaponRow kWeapons[] = {
    {5, 0.7f, 0.3f, 0, 0, 0, WeaponRow::Single},           // 1
    {10, 0.7f, 0.3f, 0.5f, 1, 1, WeaponRow::Single},       // 2
    {5, 0.7f, 0.3f, 0.5f, 2, 2, WeaponRow::Single},        // 3
    {10, 0.7f, 0.8f, 0.7f, 8, 8, WeaponRow::Single},       // 4
    {10, 0.8f, 0.5f, 0.8f, 8, 8, WeaponRow::Single},       // 5
    {15, 0.8f, 0.4f, 0.9f, 10, 10, WeaponRow::Single},     // 6
    {15, 0.8f, 0.5f, 1.0f, 4, 4, WeaponRow::Single},       // 7
    {50, 0.9f, 1.0f, 2.0f, 38, 38, WeaponRow::Single},     // 8
    {20, 0.7f, 0.4f, 0.8f, 26, 26, WeaponRow::Single},     // 9
    {15, 0.6f, 0.2f, 0.7f, 30, 34, WeaponRow::Single},     // 10
    {20, 0.6f, 0.2f, 0.8f, 16, 18, WeaponRow::Single},     // 11
    {15, 0.6f, 0.3f, 0.8f, 11, 12, WeaponRow::Single},     // 12
    {20, 0.6f, 0.4f, 0.5f, 17, 21, WeaponRow::Single},     // 13
    {28, 0.7f, 0.6f, 0.9f, 22, 25, WeaponRow::Single},     // 14
    {10, 0.5f, 0.6f, 0.5f, 22, 25, WeaponRow::Burst},      // 15
    {15, 0.4f, 0.15f, 0.5f, 30, 34, WeaponRow::Single},    // 16
    {35, 0.7f, 0.5f, 0.5f, 39, 39, WeaponRow::Single},     // 17
    {5, 0.3f, 0.3f, 0.5f, 2, 2, WeaponRow::Spread3},       // 18
    {0.5f, 0.3f, 0.1f, 0.3f, 30, 34, WeaponRow::Spread5},  // 19
    {50, 0.5f, 0.5f, 0.3f, 40, 40, WeaponRow::Spread5},    // 20
};

TEST_F(WeaponTest, EveryRowOfTheTableIsAppliedToTheGameState) {
  Ready(1);
  for (int n = 1; n <= 20; ++n) {
    const WeaponRow& want = kWeapons[n - 1];
    gm->numeroArma = n;
    // Full wear for each weapon, so none is swapped for the reserve while its row is being read.
    gm->ResistenzaWeapon = 100;
    // A range is drawn anew every frame: over a few hundred frames every variant shows.
    std::set<int> drawn;
    // The widest range has five numbers, such as 30 to 34. If they are drawn evenly, the chance of
    // missing a given one in 300 frames is 0.8 to the power 300, practically zero.
    for (int f = 0; f < 300; ++f) {
      Step();
      drawn.insert(player->TipoBullet);
    }
    EXPECT_EQ(gm->DannoArma, want.danno) << "weapon " << n;
    EXPECT_EQ(gm->DannoBoss, want.dannoBoss) << "weapon " << n;
    EXPECT_EQ(gm->TimeShoot, want.interval) << "weapon " << n;
    EXPECT_EQ(gm->QuantitaDiresistenza, want.wear) << "weapon " << n;
    EXPECT_EQ(*drawn.begin(), want.bulletLow) << "weapon " << n;
    EXPECT_EQ(*drawn.rbegin(), want.bulletHigh) << "weapon " << n;
    // With the lowest and highest already matched, the count rules out gaps: 30 to 34 must give
    // five different numbers.
    EXPECT_EQ(drawn.size(), static_cast<size_t>(want.bulletHigh - want.bulletLow + 1))
        << "weapon " << n;
    EXPECT_EQ(gm->TreColpi, want.pattern == WeaponRow::Burst) << "weapon " << n;
    EXPECT_EQ(gm->QuartaArma, want.pattern >= WeaponRow::Spread3) << "weapon " << n;
    EXPECT_EQ(gm->QuintaArma, want.pattern == WeaponRow::Spread5) << "weapon " << n;
  }
  // Weapon numbers start at 1, so 0, the empty reserve, has no row, and neither has 21.
  EXPECT_EQ(WeaponTable::Get(0), nullptr);
  EXPECT_EQ(WeaponTable::Get(21), nullptr);
}

TEST_F(WeaponTest, KeypadPlusCyclesUpAndStopsAtTwenty) {
  Ready(19);
  // The first press goes from 19 to 20 and the other two must change nothing. Each round ends with
  // a key-up, so the next key-down is a new press.
  for (int i = 0; i < 3; ++i) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.name = "Keypad +";
    engine.input().BeginFrame();
    engine.input().Apply(e);
    Step();
    e.type = InputEvent::Type::KeyUp;
    engine.input().Apply(e);
  }
  EXPECT_EQ(gm->numeroArma, 20);
}

struct WearCase {
  const char* name;
  int weapon, reserve;
  float reserveWear;
  int activeAfter, reserveAfter;
  float wearAfter, reserveWearAfter;
};

// WeaponTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class WearOutTest : public WeaponTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(WearOutTest, WornWeaponIsReplacedByTheReserve) {
  const WearCase& c = GetParam();
  Ready(c.weapon, 100, c.reserve, c.reserveWear);
  // Worn out by hand after the start, so a single step has to notice it and make the swap.
  gm->ResistenzaWeapon = 0;
  Step();
  EXPECT_EQ(gm->numeroArma, c.activeAfter);
  EXPECT_EQ(gm->SecondaArma, c.reserveAfter);
  EXPECT_EQ(gm->ResistenzaWeapon, c.wearAfter);
  EXPECT_EQ(gm->ResistenzasecondaArma, c.reserveWearAfter);
  EXPECT_EQ(store().GetInt("numeroArma"), c.activeAfter) << "saved at once";
  EXPECT_EQ(store().GetInt("SecondaArma"), c.reserveAfter);
}

// In the middle case weapon 4 wears out, 12 comes up with its own 40, and the basic weapon 1 fills
// the reserve at 100. In the other two, weapon 1 becomes active and the reserve ends empty,
// whether it held nothing or weapon 1 itself.
INSTANTIATE_TEST_SUITE_P(
    Table, WearOutTest,
    ::testing::Values(WearCase{"reserveEmpty", 8, 0, 100, 1, 0, 100, 100},
                      WearCase{"reserveTwelveAtForty", 4, 12, 40, 12, 1, 40, 100},
                      WearCase{"reserveIsTheBasicWeapon", 8, 1, 100, 1, 0, 100, 100}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WeaponTest, RailgunWearsOutAfterFiftyShotsAndBasicWeaponNever) {
  Ready(8, 100, 1, 100);
  Step();
  int shots = 0;
  // Wear 100 at 2 a shot gives 50 shots, one a second. The limit of 80 s leaves room for that and
  // ends the loop if the weapon never wears out.
  for (int f = 0; f < 60 * 80 && gm->numeroArma == 8; ++f) {
    size_t before = Shots().size();
    player->Shoot();
    Step();
    if (Shots().size() > before) ++shots;
    // Removing the shots every frame keeps the before-and-after count simple and the scene small.
    for (GameObject* s : Shots()) scene->Destroy(s);
  }
  EXPECT_EQ(shots, 50);
  EXPECT_EQ(gm->numeroArma, 1);
  EXPECT_EQ(gm->SecondaArma, 0);
  // 200 frames at 0.3 s a shot are about eleven shots, after which the wear must still be exactly
  // 100.
  Fire(200);
  EXPECT_EQ(gm->numeroArma, 1);
  EXPECT_EQ(gm->ResistenzaWeapon, 100.0f);
}

TEST_F(WeaponTest, SingleShotLeavesTheMainMuzzleAlongItsRotation) {
  Ready(1);
  player->Weapon->transform().SetLocalRotation(30);
  // Clears the countdown, so the very first frame of firing places a shot.
  player->TimeShoting = 0;
  Fire(1);
  auto shots = Shots();
  ASSERT_EQ(shots.size(), 1u);
  Vec3 muzzle = player->PointShoot->transform().Position();
  EXPECT_NEAR(shots[0]->transform().Position().x, muzzle.x, 1e-4);
  EXPECT_NEAR(shots[0]->transform().Rotation(), 30.0f, 1e-3);
  // Facing left (mirrored), the rotation still says where the weapon aims.
  player->transform().SetLocalScale({-1, 1, 1});
  player->Weapon->transform().SetRotation(180);
  player->TimeShoting = 0;
  Fire(1);
  EXPECT_NEAR(Shots().back()->transform().Right().x, -1.0f, 1e-4);
}

// The muzzle sits on the line the shot flies along, whichever way the character faces and the
// weapon points: a character facing left that aims down at a zombie at his feet had his muzzle
// up in the wall above him, and the shot flew down from there.
TEST_F(WeaponTest, ShotsLeaveAMuzzleOnTheirOwnLineFacingEitherWay) {
  Ready(1);
  struct Aim {
    bool left;
    float degrees;
  } aims[] = {{false, 30}, {false, -60}, {true, 180}, {true, 233}, {true, 120}, {true, 250}};
  for (const Aim& a : aims) {
    player->transform().SetLocalScale({a.left ? -1.0f : 1.0f, 1, 1});
    player->Weapon->transform().SetLocalScale(a.left ? Vec3{-1, -1, 1} : Vec3{1, 1, 1});
    player->Weapon->transform().SetRotation(a.degrees);
    player->TimeShoting = 0;
    Fire(1);
    GameObject* shot = Shots().back();
    Vec2 pivot = player->Weapon->transform().Position().xy();
    // The muzzle is one unit from the pivot, so this offset must equal the heading. At 233 degrees
    // both are about (-0.60, -0.80): the shot starts below and to the left, not above.
    Vec2 out = shot->transform().Position().xy() - pivot;
    Vec2 heading = shot->transform().Right();
    float r = a.degrees * mathf::kDeg2Rad;
    EXPECT_NEAR(heading.x, std::cos(r), 1e-4) << a.degrees;
    EXPECT_NEAR(heading.y, std::sin(r), 1e-4) << a.degrees;
    EXPECT_NEAR(out.x, heading.x, 1e-4) << (a.left ? "left " : "right ") << a.degrees;
    EXPECT_NEAR(out.y, heading.y, 1e-4) << (a.left ? "left " : "right ") << a.degrees;
  }
}

TEST_F(WeaponTest, BurstFiresThreeFromTheMainMuzzleEightHundredthsApart) {
  Ready(15);
  Step();
  player->TimeShoting = 0;
  // One call starts the burst; the second and third shots come from the steps alone. They are due
  // at 0.08 s and 0.16 s, which is reached at the fifth and tenth step.
  player->Shoot();
  EXPECT_EQ(Shots().size(), 1u);
  Step(4);  // 0.067 s
  EXPECT_EQ(Shots().size(), 1u);
  Step(1);  // 0.083 s
  EXPECT_EQ(Shots().size(), 2u);
  Step(5);
  EXPECT_EQ(Shots().size(), 3u);
  for (GameObject* s : Shots())
    EXPECT_NEAR(s->transform().Position().x, player->PointShoot->transform().Position().x, 1e-4);
}

TEST_F(WeaponTest, SpreadsUseTheSideMuzzlesAndTheirOwnOrTheMainDirection) {
  struct Case {
    int weapon;
    std::vector<float> turns;  // rotations of the shots, in placement order
  } cases[] = {{18, {0, 15, -15}}, {19, {0, 15, -15, 0, 0}}, {20, {0, 15, -15, 0, 0}}};
  for (const Case& c : cases) {
    scene = std::make_unique<Scene>(engine, "Spread");
    Ready(c.weapon);
    Step();
    player->TimeShoting = 0;
    player->Shoot();
    auto shots = Shots();
    // Must stop the test on a mismatch, since the shots are indexed below.
    ASSERT_EQ(shots.size(), c.turns.size())
        << "weapon " << c.weapon << " flags " << gm->QuartaArma << gm->QuintaArma;
    for (size_t i = 0; i < shots.size(); ++i)
      EXPECT_NEAR(shots[i]->transform().Rotation(), c.turns[i], 1e-3) << "weapon " << c.weapon;
    float up = player->PointShoot2->transform().Position().y;
    EXPECT_NEAR(shots[1]->transform().Position().y, up, 1e-4);
    // The fourth shot leaves the upper muzzle like the second, but flies along the main direction:
    // turn 0 instead of 15.
    if (shots.size() == 5) {
      EXPECT_NEAR(shots[3]->transform().Position().y, up, 1e-4);
    }
  }
}

TEST_F(WeaponTest, IntervalCountsDownOnlyWhileFiringAndUsesThePreviousInterval) {
  Ready(1);  // 0.3 s between shots
  // Two frames are 0.033 s, short of the 0.05 s start-up; the third reaches it.
  Fire(2);
  EXPECT_TRUE(Shots().empty());
  Fire(1);
  EXPECT_EQ(Shots().size(), 1u) << "the first shot comes after the start-up 0.05 s";
  Fire(17);
  EXPECT_EQ(Shots().size(), 1u);
  Fire(1);  // 18 frames = 0.3 s
  EXPECT_EQ(Shots().size(), 2u);
  // Two seconds would cover several intervals, yet the next shot still needs its full 18 frames of
  // firing.
  Step(120);  // not firing: the countdown waits
  Fire(17);
  EXPECT_EQ(Shots().size(), 2u);
  Fire(1);
  EXPECT_EQ(Shots().size(), 3u);
}

TEST_F(WeaponTest, NoFiringWhileShootingIsBlocked) {
  Ready(1);
  player->ShootActive = false;
  // Long enough that the block can't run out during the 30 frames, which are half a second.
  player->TimeRiattivaShoot = 10;
  Fire(30);
  EXPECT_TRUE(Shots().empty());
}

}  // namespace
}  // namespace hb
