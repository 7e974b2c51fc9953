/*
 * Steps the ad service of a headless host, with the fixture itself as the listener. The tests
 * compare the callbacks recorded, the items visible and the number of steps for which the service
 * held the game.
 */
#include "host/local_ad_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/headless_host.h"

namespace dolgaran {
namespace {

using testing::ElementsAre;

class LocalAdServiceTest : public testing::Test, public IAdServiceListener {
 protected:
  void OnAdReady(std::string_view placementId) override { ready.emplace_back(placementId); }
  void OnAdFinished(std::string_view, AdResult result) override { results.push_back(result); }

  // Gives the number of steps for which the game stood still.
  int Run(int steps) {
    int held = 0;
    for (; steps > 0; --steps) held += ads.Step(host.NextInput());
    return held;
  }

  HeadlessHost host;
  // Refers into `host`, which must therefore be declared first.
  AdService& ads = host.Services().ads;
  std::vector<std::string> ready;
  std::vector<AdResult> results;
};

TEST_F(LocalAdServiceTest, BecomesReadyOnceAndShowsAndHidesTheBanner) {
  EXPECT_FALSE(ads.IsReady(BannerPlacementId));
  ads.Initialize("", *this);
  EXPECT_EQ(Run(3), 0);
  EXPECT_THAT(ready, ElementsAre(BannerPlacementId, RewardPlacementId));

  // The banner must come back after a plain hide and after a destroying one, and a repeated show
  // must add no second item.
  for (const bool destroy : {false, true, false}) {
    ads.ShowBanner();
    ads.ShowBanner();
    EXPECT_EQ(host.VisibleItems().size(), 1U);
    ads.HideBanner(destroy);
    EXPECT_TRUE(host.VisibleItems().empty());
  }
}

TEST_F(LocalAdServiceTest, TheInterludeRunsToItsEndUnlessItIsSkipped) {
  ads.Initialize("", *this);
  ads.ShowVideo(RewardPlacementId);
  host.input.BeginTouch(0, {400, 240});
  Run(100);
  host.input.EndTouch(0);
  // The count of the 100 steps under the touch is dropped, so 200 are those left after it: that
  // touch skips nothing.
  EXPECT_EQ(Run(1000), 200);

  ads.ShowVideo(RewardPlacementId);
  Run(60);
  // The label must be on view by now, or value() throws.
  host.input.BeginTouch(0, host.FindText("スキップ").value());
  host.input.EndTouch(0);
  EXPECT_EQ(Run(1000), 2);

  EXPECT_THAT(results, ElementsAre(AdResult::Finished, AdResult::Skipped));
  EXPECT_TRUE(host.VisibleItems().empty());
}

}  // namespace
}  // namespace dolgaran
