#include "platform/local/stand_ins.h"
#include "support/play_test.h"
#include "support/videos.h"

namespace quillmart {
namespace {

class AdsTest : public PlayTest {
 protected:
  void Open(const std::string& save = {}) { Start(scenes::kDeveloper, save).Wait(0.1s); }
  StandIns& Outside() { return TheGame().platform.standIns; }
  void Ask(int& counter) {
    // The counter is held by reference and must outlive the request, as a late reward still writes
    // to it.
    TheGame().platform.ads.ShowRewardedAd([&counter] { ++counter; });
  }
  /// Uses up the video that the usual network holds, so that its next load meets the stand-in's new mood.
  void UseUpUsualVideo() {
    TheGame().platform.ads.ShowRewardedAd({});
    SkipVideo(*driver);
  }

  int paid = 0;
};

TEST_F(AdsTest, TheUsualVideoPaysOnlyWhenWatchedToTheEnd) {
  Open();
  Ask(paid);
  SkipVideo(*driver);
  EXPECT_EQ(paid, 0);
  Ask(paid);
  EXPECT_EQ(driver->TextOf("video/countdown_text"), "3");
  WatchVideo(*driver);
  EXPECT_EQ(paid, 1);

  TheGame().platform.ads.ShowRewardedAd({});
  WatchVideo(*driver);
  EXPECT_EQ(paid, 1);
  // One skipped, one watched for pay and one watched without a reward action.
  EXPECT_EQ(Outside().usualVideos.timesShown, 3);
}

TEST_F(AdsTest, EitherPackagePaysAtOnceButKeepsTheBannerAndTheClosingVideo) {
  for (const char* save : {R"({"prod": true})", R"({"prod": false, "prod2": true})"}) {
    Open(save);
    paid = 0;
    Ask(paid);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(driver->Sees("video"));

    EXPECT_FALSE(driver->Sees("banner"));
    TheGame().ui.popupOpened.Emit();
    EXPECT_TRUE(driver->Sees("banner"));
    TheGame().ui.popupClosed.Emit();
    EXPECT_FALSE(driver->Sees("banner"));

    // The closing video plays in spite of the package and must leave the count at 1.
    TheGame().platform.closingVideo.OnBtnViewAdClicked();
    WatchVideo(*driver);
    EXPECT_EQ(paid, 1);
  }
}

TEST_F(AdsTest, ASocialPlayerMeetsTheThreeNetworksInOrder) {
  Open(R"({"facebookID": "friend"})");
  // The videos already loaded still play; the failures hit the loads that follow them.
  Outside().socialVideos.fails = Outside().usualVideos.fails = true;
  Ask(paid);
  SkipVideo(*driver);
  EXPECT_EQ(paid, 1) << "the social network pays on closing";

  Ask(paid);
  WatchVideo(*driver);
  EXPECT_EQ(Outside().usualVideos.timesShown, 1);
  EXPECT_FALSE(driver->Sees("video")) << "a failed load with no request waiting falls back to nothing";

  Ask(paid);
  driver->Wait(0.9s);
  EXPECT_FALSE(driver->Sees("video"));
  SkipVideo(*driver);
  EXPECT_EQ(Outside().vendorVideos.timesShown, 1);
  // The vendor's video was skipped and pays nothing: the two come from the social and the usual
  // network.
  EXPECT_EQ(paid, 2);

  Ask(paid);
  WatchVideo(*driver);
  EXPECT_EQ(paid, 3);

  Outside().vendorVideos.fails = true;
  Ask(paid);
  driver->Wait(6s);
  EXPECT_EQ(paid, 3);
}

TEST_F(AdsTest, AVideoThatLoadsOrFailsWithinTheGracePlaysOnce) {
  for (const bool fails : {false, true}) {
    Open();
    paid = 0;
    Outside().usualVideos.latency = 0.6s;
    Outside().usualVideos.fails = fails;
    UseUpUsualVideo();
    driver->Wait(0.6s);
    Ask(paid);
    WatchVideo(*driver);
    // The extra time would reveal a second video or a second payment from the fallback.
    driver->Wait(6s);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Outside().vendorVideos.timesShown, fails ? 1 : 0);
  }
}

TEST_F(AdsTest, AVideoThatFailsToShowFallsBackToTheVendor) {
  Open();
  Outside().usualVideos.failsToShow = true;
  Ask(paid);
  WatchVideo(*driver);
  EXPECT_EQ(Outside().vendorVideos.timesShown, 1);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ALateRewardGoesToTheRequestThatEarnedIt) {
  Open();
  Outside().usualVideos.latency = 2s;
  Outside().vendorVideos.fails = true;
  Ask(paid);
  WatchVideo(*driver);
  // A counter of its own shows whether the first reward is credited to the wrong request.
  int paidToTheNext = 0;
  Ask(paidToTheNext);
  driver->Wait(10s);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paidToTheNext, 0);
}

}  // namespace
}  // namespace quillmart
