#pragma once
#include <span>

namespace hb {

class PlayGameService;

/// The achievements that come when a progress counter reaches a count: each counter's counts,
/// lowest first, with the report each one makes. A counter at one of its counts reports once and
/// is raised by one more, in memory only; the store gets the raised value with the next event.
class AchievementThresholds {
 public:
  using Report = void (PlayGameService::*)();
  /// One count of a counter and the report it makes.
  struct Threshold {
    int count;      ///< the counter's value, in events, that unlocks it
    Report report;  ///< the service operation that reports it
  };
  /// The counters kept in the game state.
  enum class Counter {
    Zombies,      ///< zombi: zombies killed
    Bombs,        ///< AcquistoBombe: EMP bombs bought
    Weapons,      ///< AquistoArmi: weapons bought
    Hordes,       ///< Orde: hordes and arena finales survived
    SecretAreas,  ///< AreaSegreta: secret areas found
    Deathless,    ///< invincibile: levels finished without a death (counts only on level 9)
  };

  /// The counts of a counter, lowest first.
  static std::span<const Threshold> Of(Counter counter);

  /// If `value` is one of the counter's counts: reports it through `service` (when there is
  /// one), raises `value` by one and answers true. One call reports at most once.
  static bool Reach(Counter counter, int& value, PlayGameService* service);
};

}  // namespace hb
