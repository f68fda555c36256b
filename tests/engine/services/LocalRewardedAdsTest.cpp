/*
 * Checks rewarded adverts whose load and show results come from a script. Load and Show both
 * answer at the next drain, in the order they were asked, so a Show requested right after a Load
 * finds the advert ready. A load is used up by one show, and readiness is kept per unit id.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/services/LocalRewardedAds.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/ServicesFixture.hpp"

namespace hb {
namespace {

using Ending = AdShowResult::Kind;
using test::Into;

TEST(LocalRewardedAdsTest, ALoadedAdvertEndsAsTheScriptSaysOnTheNextDrainAndServesOneShow) {
  struct Case {
    const char* name;
    bool load;
    Ending show;
    bool loaded;   ///< what the load answers
    Ending ended;  ///< what the first show answers
  };
  // In the last row the script would complete the show, but the load brought nothing, so the show
  // fails.
  const Case cases[] = {
      {"watched to the end", true, Ending::Completed, true, Ending::Completed},
      {"closed early", true, Ending::Skipped, true, Ending::Skipped},
      {"could not show", true, Ending::Failed, true, Ending::Failed},
      {"nothing to load", false, Ending::Completed, false, Ending::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainThreadQueue queue;
    LocalRewardedAds ads(queue, {c.load, c.show});
    std::optional<AdLoadResult> loaded;
    std::optional<AdShowResult> shown, again;
    ads.Load("Rewarded", Into(loaded));
    ads.Show("Rewarded", Into(shown));  // at once, as the game asks: the load is ready by then
    ads.Show("Rewarded", Into(again));
    EXPECT_FALSE(loaded || shown || again) << "nothing answers inside the request";

    // One load and two shows make three callbacks in every row, failures included.
    EXPECT_EQ(queue.Drain(), 3u);
    ASSERT_TRUE(loaded && shown && again);
    EXPECT_EQ(loaded->loaded, c.loaded);
    EXPECT_EQ(loaded->error.empty(), c.loaded) << "a failure says why";
    EXPECT_EQ(shown->kind, c.ended);
    EXPECT_EQ(shown->unitId, "Rewarded");
    EXPECT_EQ(shown->error.empty(), c.ended != Ending::Failed);
    EXPECT_EQ(again->kind, Ending::Failed) << "one load serves one show";
    // A show counts once it had a loaded advert to use, even if it was skipped or failed. The
    // second show has none and adds nothing.
    EXPECT_EQ(ads.Shown(), c.loaded ? 1 : 0);
  }
}

TEST(LocalRewardedAdsTest, UnitsAreReadyOneByOneAndAnEmptyUnitNeverLoads) {
  MainThreadQueue queue;
  LocalRewardedAds ads(queue);
  std::optional<AdLoadResult> empty;
  std::optional<AdShowResult> other, mine;
  ads.Load("", Into(empty));
  // The load has no callback, but the unit must still become ready for the show below.
  ads.Load("Rewarded", {});
  ads.Show("Interstitial", Into(other));
  ads.Show("Rewarded", Into(mine));
  queue.Drain();
  ASSERT_TRUE(empty && other && mine);
  EXPECT_FALSE(empty->loaded);
  EXPECT_EQ(other->kind, Ending::Failed) << "a unit that was not loaded cannot be shown";
  EXPECT_EQ(other->unitId, "Interstitial");
  EXPECT_EQ(mine->kind, Ending::Completed);

  // Called last: the load and show above worked without it.
  ads.Initialize("game-id", true);
  EXPECT_TRUE(ads.Initialized() && ads.TestMode());
}

}  // namespace
}  // namespace hb
