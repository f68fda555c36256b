// Hazards that switch on and off in a rhythm, and the warning before a burst.
#include <filesystem>
#include <string>

#include "enemies/HazardCycle.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "game/GameComponents.hpp"
#include "game/names/Tags.hpp"
#include "support/SceneFixture.hpp"

namespace hb {
namespace {

class HazardTest : public test::SceneFixture {
 protected:
  // Templates name their components by class, so these have to be registered before a hazard is
  // instantiated.
  HazardTest() { RegisterGameComponents(); }
};

TEST_F(HazardTest, TheWarningShowsForTheLastSecondsBeforeEachBurst) {
  // 0.5 s on, 2 s off, a 1 s warning: on at 0-0.5, quiet at 0.5-1.5, warning at 1.5-2.5.
  scene->BeginBuild();
  GameObject* root = scene->CreateObject("Vent");
  GameObject* blast = scene->CreateObject("Blast");
  GameObject* windUp = scene->CreateObject("WindUp");
  auto* cycle = root->AddComponent<HazardCycle>();
  cycle->target = blast;
  cycle->warning = windUp;
  cycle->onTime = 0.5f;
  cycle->offTime = 2.0f;
  cycle->warnTime = 1.0f;
  scene->EndBuild();
  struct Case {
    double at;
    bool blastOn, warningOn;
  };
  double now = 0;
  // One round lasts 2.5 s, and the last three rows fall in the second: 2.75 is 0.25 into it, 3.5
  // is 1.0 and 4.7 is 2.2. The times keep clear of the switching points, so rounding of frames
  // cannot change a result.
  for (Case c : {Case{0.25, true, false}, Case{1.0, false, false}, Case{2.0, false, true},
                 Case{2.75, true, false}, Case{3.5, false, false}, Case{4.7, false, true}}) {
    // The times in the table count from the start, so only the difference to the previous row is
    // stepped.
    StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(blast->ActiveSelf(), c.blastOn) << "at " << c.at << " s";
    EXPECT_EQ(windUp->ActiveSelf(), c.warningOn) << "at " << c.at << " s";
  }
}

// Reads the hazard folder itself, so a new template is checked without being added to a list.
TEST_F(HazardTest, EveryShippedHazardThatBurstsIntoADeadlyBlastWarnsFirst) {
  const std::filesystem::path dir = engine.assets().AssetDir() / "templates" / "hazards";
  int cycles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = "hazards/" + entry.path().stem().string();
    GameObject* hazard = scene->Instantiate(name);
    ASSERT_NE(hazard, nullptr) << name;
    auto* cycle = hazard->GetComponent<HazardCycle>();
    // Hazards without a cycle do not switch on and off and have nothing to warn of.
    if (!cycle) continue;
    ++cycles;
    GameObject* target = cycle->target.Get();
    ASSERT_NE(target, nullptr) << name;
    // A warning is demanded only for targets tagged as an explosion. The check for a target above
    // applies to each cycle.
    if (!target->CompareTag(Tags::Explosion)) continue;
    EXPECT_NE(cycle->warning.Get(), nullptr) << name << " kills at once with no warning";
    EXPECT_GE(cycle->warnTime, 0.75f) << name << "'s warning is too short to read";
  }
  // Keeps the test from passing when the folder holds no cycles at all.
  EXPECT_GT(cycles, 0);
}

}  // namespace
}  // namespace hb
