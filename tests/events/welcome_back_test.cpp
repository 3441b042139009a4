/*
 * Covers the gift for a player who has been away for five days or more: when it is offered, how
 * much it holds and that it is paid once. Absences are made by skipping the clock while the game
 * is killed or paused.
 */
#include "events/events_test.h"

namespace {

class WelcomeBackTest : public GameTest {
protected:
    // Zero days makes this a plain relaunch, which shows whether a gift is still pending.
    void ComeBackAfter(int days) {
        game.Kill();
        game.Skip(days * EventsTest::kDay);
        game.Start();
        WaitForLaunch();
        game.Wait(1);
    }
};

TEST_F(WelcomeBackTest, FiveDaysAwayBringAGiftThatIsPaidOnce) {
    GoHome();
    game.Wait(1);
    // Two absences of four days do not add up to one of eight, and the relaunch straight after the
    // 1000 coins brings nothing more.
    for (const auto& [days, coins] : {std::pair{4, 0}, {4, 0}, {5, 1000}, {0, 0}, {30, 3000}}) {
        SCOPED_TRACE(days);
        const int before = EventsTest::Coins();
        ComeBackAfter(days);
        ASSERT_EQ(IsShown("WelcomeBack"), coins > 0);
        if (coins > 0) {
            EXPECT_EQ(TextOf("Rewards/Coin/Amount"), std::to_string(coins));
            Tap("WelcomeBack/Stage/Panel/Collect");
            game.Back();
            game.Back();
            PlayAndQuitAMatch();
            game.Wait(1);
            EXPECT_FALSE(IsShown("WelcomeBack"));
        }
        EXPECT_EQ(EventsTest::Coins(), before + coins);
    }
}

TEST_F(WelcomeBackTest, TheGiftWaitsForTheClockAndForTheCollect) {
    GoHome();
    game.Wait(1);
    game.SetNetwork(false);
    ComeBackAfter(6);
    EXPECT_FALSE(IsShown("WelcomeBack"));
    game.SetNetwork(true);
    // The offline launch did not use up the six days, and the second pass finds the gift again
    // because the first never collected it.
    for (int launch = 0; launch < 2; ++launch) {
        ComeBackAfter(0);
        EXPECT_EQ(TextOf("Rewards/Gem/Amount"), "12");
    }
}

// Away is counted from the last moment in use, whether the game was closed or only in the background.
TEST_F(WelcomeBackTest, AwayRunsFromTheLastUseAndAReturnFromTheBackgroundIsGreeted) {
    GoHome();
    game.Wait(1);
    // Six days pass in all, but no single break reaches five.
    for (int day = 0; day < 6; ++day) {
        game.Pause();
        game.Skip(EventsTest::kDay);
        game.Resume();
        game.Wait(1);
        ASSERT_FALSE(IsShown("WelcomeBack")) << day;
    }
    ComeBackAfter(0);
    EXPECT_FALSE(IsShown("WelcomeBack")) << "the game was in use every day";

    game.Pause();
    game.Skip(6 * EventsTest::kDay);
    game.Resume();
    game.Wait(1);
    EXPECT_EQ(TextOf("Rewards/Gem/Amount"), "12");
}

}  // namespace
