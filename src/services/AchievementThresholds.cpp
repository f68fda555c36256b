/*
 * Holds each counter's counts and reports in constant tables, which Reach searches for an exact
 * match with the counter's present value.
 */
#include "services/AchievementThresholds.hpp"

#include "services/PlayGameService.hpp"

namespace hb {
namespace {

using T = AchievementThresholds::Threshold;
using P = PlayGameService;

constexpr T kZombies[] = {{50, &P::TrofeoZombi1},
                          {100, &P::TrofeoZombi2},
                          {150, &P::TrofeoZombi3},
                          {200, &P::TrofeoZombi4}};
constexpr T kBombs[] = {{5, &P::TrofeoBombe1}, {16, &P::TrofeoBombe2}};
constexpr T kWeapons[] = {{1, &P::TrofeoArmi0},
                          {11, &P::TrofeoArmi1},
                          {22, &P::TrofeoArmi2},
                          {28, &P::TrofeoArmi3},
                          {34, &P::TrofeoArmi4}};
constexpr T kHordes[] = {{1, &P::TrofeOrda1}, {6, &P::TrofeOrda2}};
constexpr T kSecretAreas[] = {
    {1, &P::TrofeoAreAsegrete1}, {4, &P::TrofeoAreAsegrete2}, {7, &P::TrofeoAreAsegrete3}};
constexpr T kDeathless[] = {{9, &P::TrofeInvincibile}};

}  // namespace

// The span points into tables with static storage, so it stays valid after the return.
std::span<const AchievementThresholds::Threshold> AchievementThresholds::Of(Counter counter) {
  switch (counter) {
    case Counter::Zombies:
      return kZombies;
    case Counter::Bombs:
      return kBombs;
    case Counter::Weapons:
      return kWeapons;
    case Counter::Hordes:
      return kHordes;
    case Counter::SecretAreas:
      return kSecretAreas;
    case Counter::Deathless:
      return kDeathless;
  }
  return {};
}

bool AchievementThresholds::Reach(Counter counter, int& value, PlayGameService* service) {
  for (const Threshold& t : Of(counter)) {
    // Only equality counts: a value that goes from 49 to 51 without a call at 50 makes no report
    // for 50.
    if (value != t.count) continue;
    if (service) (service->*t.report)();
    // Raised from 50 to 51, the value no longer matches, so a repeated call reports nothing; the
    // raise happens even without a service.
    ++value;
    return true;
  }
  return false;
}

}  // namespace hb
