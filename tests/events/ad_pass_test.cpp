/*
 * Plays the daily gift track through the game's own screens: a free first step, then steps paid
 * for by watching ads. The tests compare the wallet and the stored step index before and after
 * ads, restarts and skipped days. They tap by node path, so a renamed node breaks them.
 */
#include "events/events_test.h"

namespace {

using testing::ElementsAre;

class AdPassTest : public EventsTest {
protected:
    void OpenAndClaimTheFreeStep() {
        Tap("Header/Gifts");
        Tap("Claim/Free");
    }
    // Counts the steps claimed so far: 1 after the free one, 2 after the first ad, and 0 when a
    // new day has begun.
    int Step() const { return StoredInt("CurrentRewardIndex"); }
};

TEST_P(AdPassTest, TheTrackIsWalkedByAdsAndStartsAfreshAtMidnight) {
    Arrive();
    const int coins = Coins(), gems = Gems();
    OpenAndClaimTheFreeStep();
    EXPECT_EQ(Coins(), coins + 200);
    // Step 1 was free, and steps 2 to 6 take one ad each. Waiting for the mark makes sure that a
    // step has landed before the next tap.
    for (int step = 2; step <= 6; ++step) {
        Tap("Claim/Watch");
        Tap("AdCard/Earned/Continue");
        WaitFor("Step" + std::to_string(step) + "/Done");
    }
    Tap("Claim/Watch");
    WaitForText("all of today's gifts");
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(Gems(), gems + 18);
    EXPECT_TRUE(ShowsText("New gifts in 14h 59m"));
    EXPECT_TRUE(IsShown("Gifts/Countdown"));
    EXPECT_FALSE(IsShown("Gifts/Dot"));

    // Twice, since the app may stay open for days.
    for (int day = 0; day < 2; ++day) {
        // The gifts stay open over midnight, so the view has to reset itself without being opened
        // again.
        game.Skip(kDay);
        WaitFor("Claim/Free");
        EXPECT_FALSE(IsShown("Step1/Done"));
        EXPECT_EQ(TextOf("Step1/Quantity"), "200");
        EXPECT_TRUE(IsShown("Gifts/Dot"));
        EXPECT_FALSE(IsShown("Gifts/Countdown"));
        Tap("Claim/Free");
    }
}

TEST_P(AdPassTest, NoStepIsClaimedWithoutAWholeAd) {
    Arrive();
    OpenAndClaimTheFreeStep();
    Tap("Claim/Watch");
    WaitFor("AdCard");
    game.Wait(4);
    // Leaves the ad before it has been earned, so the step must not count.
    game.Back();
    WaitUntilGone("AdCard");

    game.GetDevice().hasAds = false;
    Tap("Claim/Watch");
    game.Wait(1);
    game.Back();
    game.Back();
    // The popup has to be there after two back keys, and the failure is logged once.
    Tap("NoAdsPopup/Stage/Panel/Ok");
    EXPECT_THAT(DesignEvents("Rewarded_ad_failed"), ElementsAre("Rewarded_ad_failed:AD_PASS:ad-not-loaded"));

    game.SetNetwork(false);
    Tap("Claim/Watch");
    WaitFor("NoInternetView");
    EXPECT_EQ(Step(), 1);
}

// An ad watched to its end has paid for its step, even if the game is closed on the card that says so.
TEST_P(AdPassTest, AKillOnTheEarnedCardKeepsTheStepThatTheAdPaidFor) {
    Arrive();
    OpenAndClaimTheFreeStep();
    const int coins = Coins(), gems = Gems();
    Tap("Claim/Watch");
    WaitFor("AdCard/Earned/Continue");
    Restart();
    EXPECT_EQ(Step(), 2);
    // The sum is compared, so the test holds whether the step pays coins or gems.
    EXPECT_GT(Coins() + Gems(), coins + gems);
    const int afterAd = Coins() + Gems();
    // A second launch must not pay the same step again.
    Restart();
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Coins() + Gems(), afterAd);
}

TEST_P(AdPassTest, AStartWithoutTheClockDoesNotResetTheTrack) {
    Arrive();
    OpenAndClaimTheFreeStep();
    // Offline first, then online, both on the same day: neither start may touch the step or the
    // stored day.
    for (const bool isOnline : {false, true}) {
        game.SetNetwork(isOnline);
        Restart();
        game.Wait(2);
        EXPECT_EQ(Step(), 1);
        EXPECT_THAT(StoredText("OldDateTime"), testing::StartsWith("03/01/2027"));
    }
    // Not Restart, because the day has to pass while the game is closed.
    game.Kill();
    game.Skip(kDay);
    game.Start();
    WaitForLaunch();
    EXPECT_EQ(Step(), 0);
}

ON_BOTH_VISITS(AdPassTest);

}  // namespace
