// The companion drone on a small open floor (tests/data/scenes/DroneField.tmj, written by
// drone_map.py there): its battery shot by shot, running flat, the pickup, the leash that keeps
// it at the player's side and the way it comes back when left far behind.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/nav/AIDestinationSetter.hpp"
#include "engine/nav/AIPath.hpp"
#include "engine/render/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/GameManager.hpp"
#include "player/DroneScript.hpp"
#include "support/MapRun.hpp"
#include "ui/UI_script.hpp"

namespace hb {
namespace drone_test {

constexpr const char* kField = HB_SOURCE_DIR "/tests/data/scenes/DroneField.tmj";

/// The field, with the drone already the player's when `owned` (as after a floor where he had
/// it: the game state places it at the start).
class Field {
 public:
  Field(const std::string& name, bool owned) : run(name, kField) {
    if (owned) {
      run.engine.store().SetInt("SalvaDrone", 1);
      EXPECT_TRUE(run.engine.scenes().LoadScene(kField));
    }
    run.Run(0.5);
  }

  Scene& scene() { return run.scene(); }
  DroneScript* Drone() {
    for (GameObject* o : scene().FindObjectsWithTag("Drone"))
      if (!o->IsBeingDestroyed())
        if (DroneScript* d = o->GetComponent<DroneScript>()) return d;
    return nullptr;
  }
  int Pickups() {
    int n = 0;
    for (auto& o : scene().Objects())
      if (o->Name() == "DronePickup" && !o->IsBeingDestroyed()) ++n;
    return n;
  }
  int Drones() {
    int n = 0;
    for (GameObject* o : scene().FindObjectsWithTag("Drone"))
      if (!o->IsBeingDestroyed()) ++n;
    return n;
  }
  UI_script& Hud() { return *scene().FindObjectOfType<UI_script>(); }
  float Battery() { return Hud().Line->FillAmount(); }
  void SetBattery(float fill) { Hud().Line->SetFillAmount(fill); }
  Vec2 Home() { return scene().FindWithTag("PointDrone")->transform().Position().xy(); }
  /// Puts the drone somewhere at once, its old path dropped.
  void Place(DroneScript& d, Vec2 at) { d.aiPath->Teleport(at); }
  Vec2 At(const DroneScript& d) { return d.transform().Position().xy(); }
  /// Something the drone takes for an enemy (what it looks for is the tag).
  GameObject* Foe(Vec2 at) {
    GameObject* e = scene().CreateObject("Foe");
    e->SetTag("Enemy");
    e->transform().SetPosition({at, 0});
    return e;
  }

  test::MapRun run;
};

TEST(DroneTest, EveryShotTakesItsShareOfTheBatteryWhileItHoversAtItsTarget) {
  Field f("drain", true);
  DroneScript* d = f.Drone();
  ASSERT_NE(d, nullptr);
  ASSERT_LT(d->DistanceToHome(), 1.0f) << "it waits at the player's side";
  GameObject* foe = f.Foe(f.Home() + Vec2{5, 0});
  // A shot every ShootTempo, each Resistenza off the HUD's bar.
  std::vector<int> shotFrames;
  float last = f.Battery();
  for (int frame = 0; frame < 60 * 3; ++frame) {
    f.run.Run(1.0 / 60);
    float now = f.Battery();
    if (now < last) {
      EXPECT_NEAR(last - now, d->Resistenza, 1e-5f) << "frame " << frame;
      shotFrames.push_back(frame);
    }
    last = now;
  }
  ASSERT_GE(shotFrames.size(), 6u);
  for (size_t i = 1; i < shotFrames.size(); ++i)
    EXPECT_NEAR(shotFrames[i] - shotFrames[i - 1], d->ShootTempo * 60, 1.0);
  EXPECT_FLOAT_EQ(d->Health, f.Battery() * 100);
  // It came up to about two units and stays there, firing.
  const float apart = Vec2::Distance(f.At(*d), foe->transform().Position().xy());
  EXPECT_GE(apart, 1.8f);
  EXPECT_LE(apart, 2.05f);
  EXPECT_TRUE(d->Shooting);
  // A battery filled again (a chest's or a purchase's) is its battery at once.
  f.SetBattery(0.004f);
  f.SetBattery(1.0f);
  f.run.Run(2.0);
  ASSERT_EQ(f.Drone(), d);
  EXPECT_GT(d->Health, 90.0f);
  EXPECT_TRUE(d->Shooting);
}

TEST(DroneTest, TheShotThatEmptiesTheBatteryEndsTheDroneAndItsOwnership) {
  Field f("flat", true);
  DroneScript* d = f.Drone();
  ASSERT_NE(d, nullptr);
  f.SetBattery(0.025f);  // three shots left, the last one flattens it
  f.Foe(f.Home() + Vec2{4, 0});
  f.run.Run(0.2);
  EXPECT_NEAR(f.Battery(), 0.015f, 1e-5f);
  f.run.Run(0.9);
  EXPECT_EQ(f.Battery(), 0.0f);
  ASSERT_EQ(f.Drone(), d) << "it breaks down before it goes";
  EXPECT_TRUE(d->Anim->GetBool("dex"));
  EXPECT_FALSE(d->Shooting);
  // Half a battery given during the breakdown does not bring it back, and its end leaves the
  // bar as it was: a refill is a pickup's, a chest's or a purchase's.
  f.SetBattery(0.5f);
  f.run.Run(2.0);
  EXPECT_EQ(f.Drones(), 0);
  EXPECT_EQ(f.Battery(), 0.5f) << "no more shots, and no refill";
  EXPECT_EQ(f.run.engine.store().GetInt("SalvaDrone"), 0);
  EXPECT_FALSE(f.Hud().DroneGameobject->ActiveSelf()) << "the HUD's battery goes with it";
  // The next floor starts without one.
  ASSERT_TRUE(f.run.engine.scenes().LoadScene(kField));
  f.run.Run(0.5);
  EXPECT_EQ(f.Drones(), 0);
  EXPECT_FALSE(f.Hud().DroneGameobject->ActiveSelf());
}

TEST(DroneTest, ThePickupWaitsWhileTheDroneIsOwnedAndGivesAFreshOneAfter) {
  Field f("pickup", true);
  ASSERT_NE(f.Drone(), nullptr);
  Vec3 feet = f.scene().FindWithTag("Player")->transform().Position();
  GameObject* pickup = f.scene().Instantiate("pickups/DronePickup", feet, 0);
  f.run.Run(0.3);
  ASSERT_EQ(f.Pickups(), 1) << "one drone at a time";
  EXPECT_EQ(f.Drones(), 1);
  EXPECT_EQ(f.run.engine.store().GetInt("SpecialDrone"), 0);
  // The drone runs flat; the player steps onto the pickup again.
  f.SetBattery(0);
  f.run.Run(2.0);
  ASSERT_EQ(f.Drones(), 0);
  f.scene().Destroy(pickup);
  f.run.Run(0.1);
  f.scene().Instantiate("pickups/DronePickup", feet, 0);
  f.run.Run(0.3);
  EXPECT_EQ(f.Pickups(), 0) << "taken";
  EXPECT_EQ(f.Drones(), 1);
  EXPECT_EQ(f.Battery(), 1.0f) << "a new drone starts on a full battery";
  EXPECT_GT(f.Drone()->Health, 99.0f);
  EXPECT_EQ(f.run.engine.store().GetInt("SpecialDrone"), 1) << "the shop offers drones now";
  EXPECT_EQ(f.run.engine.store().GetInt("SalvaDrone"), 1);
  EXPECT_TRUE(f.Hud().DroneGameobject->ActiveSelf());
}

TEST(DroneTest, AnEnemyInRangeIsFoughtOnlyWithinEightUnitsOfHome) {
  struct Case {
    float fromHome;
    bool fights;
  };
  for (Case c : {Case{7, true}, Case{9, false}}) {
    SCOPED_TRACE(c.fromHome);
    Field f("leash" + std::to_string(static_cast<int>(c.fromHome)), true);
    DroneScript* d = f.Drone();
    ASSERT_NE(d, nullptr);
    const Vec2 at = f.Home() + Vec2{c.fromHome, 0};
    f.Place(*d, at);
    f.Foe(at + Vec2{3, 0});
    f.run.Run(1.0 / 60);
    EXPECT_EQ(d->MiraAttiva, c.fights);
    EXPECT_EQ(d->Shooting, c.fights);
    EXPECT_EQ(f.Battery() < 1.0f, c.fights);
    if (c.fights) continue;
    EXPECT_EQ(d->Destination->target.Get(), f.scene().FindWithTag("PointDrone"));
    f.run.Run(0.1);
    EXPECT_LT(d->DistanceToHome(), c.fromHome - 0.3f) << "it flies home";
    EXPECT_EQ(f.Battery(), 1.0f);
  }
}

TEST(DroneTest, LeftElevenUnitsBehindItReappearsAtHomeAtMostOnceASecond) {
  Field f("teleport", true);
  DroneScript* d = f.Drone();
  ASSERT_NE(d, nullptr);
  // Stuck far behind: every frame it is found 11 units from home again.
  std::vector<int> teleports;
  for (int frame = 0; frame < 150; ++frame) {
    d->transform().SetPosition({f.Home() + Vec2{11, 0}, 0});
    f.run.Run(1.0 / 60);
    if (d->DistanceToHome() < 0.5f) {
      teleports.push_back(frame);
      if (teleports.size() == 1) {
        GameObject* puff = f.scene().Find("Part");
        ASSERT_NE(puff, nullptr) << "it comes back in a puff";
        EXPECT_LT(Vec2::Distance(puff->transform().Position().xy(), f.Home()), 0.2f);
      }
    }
  }
  ASSERT_EQ(teleports.size(), 3u);
  EXPECT_EQ(teleports[0], 0);
  for (size_t i = 1; i < teleports.size(); ++i) {
    EXPECT_GE(teleports[i] - teleports[i - 1], 60);
    EXPECT_LE(teleports[i] - teleports[i - 1], 62);
  }
}

}  // namespace drone_test
}  // namespace hb
