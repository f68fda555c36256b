#include <string>
#include <utility>
#include <vector>

#include "support/GameFixture.hpp"

namespace hb {
namespace {

using Reports = std::vector<std::pair<int, std::string>>;  // event number, report

struct ThresholdCase {
  const char* name;
  void (*op)(GameManager&);
  int level;
  int events;        // events in a row from a fresh store, well past the last count
  Reports expected;  // each report once, at the event that reaches its count
};

class AchievementThresholdsTest : public test::GameFixture,
                                  public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(AchievementThresholdsTest, EachCountReportsOnceAtItsEvent) {
  const ThresholdCase& c = GetParam();
  Build([&] { gm->Level = c.level; });
  Step();
  Reports got;
  for (int event = 1; event <= c.events; ++event) {
    size_t before = service->Reported().size();
    c.op(*gm);
    ASSERT_LE(service->Reported().size(), before + 1) << "event " << event;
    if (service->Reported().size() > before) got.emplace_back(event, service->Reported().back());
  }
  EXPECT_EQ(got, c.expected);
}

// Each report raises its counter once more, so every count after the first is reached one event
// sooner for each report before it: the weapon counts 1, 11, 22, 28, 34 come with weapons 1, 10,
// 20, 25, 30.
INSTANTIATE_TEST_SUITE_P(
    Table, AchievementThresholdsTest,
    ::testing::Values(
        ThresholdCase{"weapons", [](GameManager& g) { g.trofeoArmi(); }, 9, 40,
                      Reports{{1, "TrofeoArmi0"},
                              {10, "TrofeoArmi1"},
                              {20, "TrofeoArmi2"},
                              {25, "TrofeoArmi3"},
                              {30, "TrofeoArmi4"}}},
        ThresholdCase{"bombs", [](GameManager& g) { g.TrofeoBombe(); }, 9, 30,
                      Reports{{5, "TrofeoBombe1"}, {15, "TrofeoBombe2"}}},
        ThresholdCase{"hordes", [](GameManager& g) { g.trofeOrda(); }, 9, 20,
                      Reports{{1, "TrofeOrda1"}, {5, "TrofeOrda2"}}},
        // Zombies are stored before they are raised; the counts still go by the raised value.
        ThresholdCase{"zombies", [](GameManager& g) { g.TrofeoammazzaZombi(); }, 9, 230,
                      Reports{{50, "TrofeoZombi1"},
                              {99, "TrofeoZombi2"},
                              {148, "TrofeoZombi3"},
                              {197, "TrofeoZombi4"}}},
        ThresholdCase{
            "secretAreas", [](GameManager& g) { g.SecretAreaScoperte(); }, 9, 12,
            Reports{
                {1, "TrofeoAreAsegrete1"}, {3, "TrofeoAreAsegrete2"}, {5, "TrofeoAreAsegrete3"}}},
        ThresholdCase{"deathlessOnLevel9", [](GameManager& g) { g.TrofeoInvincibile(); }, 9, 15,
                      Reports{{9, "TrofeInvincibile"}}},
        ThresholdCase{"deathlessElsewhere", [](GameManager& g) { g.TrofeoInvincibile(); }, 5, 15,
                      Reports{}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hb
