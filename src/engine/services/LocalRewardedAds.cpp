/*
 * Imitates a rewarded-advert service from a script: Load marks a unit as ready, Show uses that
 * mark up, and both post their result to the queue if a callback was given. The state changes
 * inside the call, and only the answer waits.
 */
#include "engine/services/LocalRewardedAds.hpp"

#include <utility>

#include "engine/services/MainThreadQueue.hpp"

namespace hb {

LocalRewardedAds::LocalRewardedAds(MainThreadQueue& queue) : LocalRewardedAds(queue, Script{}) {}

LocalRewardedAds::LocalRewardedAds(MainThreadQueue& queue, Script script)
    : queue_(queue), script_(script) {}

void LocalRewardedAds::Initialize(const std::string& gameId, bool testMode) {
  (void)gameId;  // the stand-in serves every game alike
  initialized_ = true;
  testMode_ = testMode;
}

void LocalRewardedAds::Load(const std::string& unitId, std::function<void(AdLoadResult)> done) {
  AdLoadResult result{unitId, false, {}};
  if (unitId.empty()) {
    result.error = "no advert unit named";
  } else if (!script_.load) {
    result.error = "no advert to show for unit '" + unitId + "'";
  } else {
    result.loaded = true;
    ready_.insert(unitId);  // ready at the request, so a show right after it finds it
  }
  if (done) queue_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void LocalRewardedAds::Show(const std::string& unitId, std::function<void(AdShowResult)> done) {
  AdShowResult result{AdShowResult::Kind::Failed, unitId, {}};
  // erase both tests for the mark and spends it, so two loads of one unit still allow a single
  // show. The mark is gone even when the script makes the show fail.
  if (ready_.erase(unitId) == 0) {
    result.error = "no advert loaded for unit '" + unitId + "'";
  } else {
    // Scripted failures are counted here too, but not shows without a loaded advert.
    ++shown_;
    result.kind = script_.show;
    if (result.kind == AdShowResult::Kind::Failed) result.error = "the advert could not be shown";
  }
  if (done) queue_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace hb
