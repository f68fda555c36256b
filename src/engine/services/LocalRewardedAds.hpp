#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/services/RewardedAds.hpp"

namespace hb {

class MainThreadQueue;

/// The advertising stand-in: there are no adverts on this machine, so a unit made ready by Load
/// is "watched to the end" the moment it is shown, and its reward is granted in the next frame.
/// Tests script other endings. As on a real service, showing a unit that was not loaded fails,
/// and each load serves one show. Game thread only.
class LocalRewardedAds final : public RewardedAds {
 public:
  /// What the stand-in answers; tests set the outcome they need.
  struct Script {
    bool load = true;                                         ///< Load makes the unit ready
    AdShowResult::Kind show = AdShowResult::Kind::Completed;  ///< how a shown advert ends
  };

  explicit LocalRewardedAds(MainThreadQueue& queue);
  LocalRewardedAds(MainThreadQueue& queue, Script script);

  /// Changes the answers of later requests (those already made keep theirs).
  void SetScript(Script script) { script_ = script; }
  const Script& script() const { return script_; }

  void Initialize(const std::string& gameId, bool testMode) override;
  /// The unit is ready at once (the answer still waits for the queue), unless the script says
  /// no advert could be found. An empty unit id fails.
  void Load(const std::string& unitId, std::function<void(AdLoadResult)> done) override;
  /// Ends as the script says if the unit is ready, and uses that load up; fails otherwise.
  void Show(const std::string& unitId, std::function<void(AdShowResult)> done) override;

  bool Initialized() const { return initialized_; }
  bool TestMode() const { return testMode_; }
  /// How many adverts were shown (whatever their ending): what tests count.
  int Shown() const { return shown_; }

 private:
  MainThreadQueue& queue_;
  Script script_;
  std::set<std::string> ready_;
  bool initialized_ = false, testMode_ = false;
  int shown_ = 0;
};

}  // namespace hb
