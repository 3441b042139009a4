/*
 * Checks the game's clock, which takes its time from a server's HTTP headers, and the short texts
 * for scores and countdowns. The clock tests drive a simulated game: a stored zone or a network
 * delay is set before the first Step, then headers are fed to CustomTimer directly and the time is
 * read back.
 */
#include "core/constants.h"
#include "core/time/custom_timer.h"
#include "core/utility.h"
#include "support/game_test.h"

namespace Zuvo {

namespace {

using TrustedClock = GameTest;

TEST_F(TrustedClock, KeepsTheFirstZoneAndIgnoresTheDeviceClock) {
    game.Set("UserTimeZoneOffset", R"("05:30:00")");
    game.Step();
    // Age is how long the answer sat in a cache, so it is added: 08:49:37 + 30 s + 05:30 gives
    // 14:20:07.
    ASSERT_TRUE(CustomTimer::SetFromHeaders({{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}, {"Age", "30"}}));
    EXPECT_EQ(CustomTimer::GetCurrentTime(), DateTime(1994, 11, 6, 14, 20, 7));

    for (const platform::HttpHeaders& bad : {platform::HttpHeaders{},
                                             {{"Date", "GMT"}},
                                             {{"Date", "Sun, 31 Nov 1994 08:49:37 GMT"}},
                                             {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}, {"Age", "3x"}}})
        EXPECT_FALSE(CustomTimer::SetFromHeaders(bad));

    game.Skip(10 * 3600);
    // Exactly ten hours past the first reading, so the rejected headers changed nothing.
    EXPECT_EQ(CustomTimer::GetCurrentTime(), DateTime(1994, 11, 7, 0, 20, 7));
    // Calendar days are compared, not elapsed time: 23:59 was just 21 minutes ago, yet counts as
    // one day.
    EXPECT_EQ(Utility::CompareDate(DateTime(1994, 11, 6, 23, 59)), 1);
    EXPECT_EQ(Utility::CompareDate(DateTime(1994, 11, 7)), 0);

    Constants::IS_CUSTOM_TIME_ACTIVE() = false;
    EXPECT_EQ(CustomTimer::GetCurrentTime().value().GetYear(), 2027);
}

// Every timed feature asks the clock whether a moment has come; before a server answers, none has, not even
// the earliest, and only countdowns fall back on the device's calendar.
TEST_F(TrustedClock, GivesNoTimeUntilAServerAnswers) {
    // The delay keeps a server's answer from arriving during the single Step.
    game.SetNetworkDelay(30'000);
    game.Step();
    ASSERT_FALSE(CustomTimer::GetCurrentTime());
    EXPECT_FALSE(CustomTimer::HasReached(DateTime()));
    EXPECT_FALSE(Utility::CompareDate(DateTime()));
    EXPECT_EQ(CustomTimer::GetTimeToShow(), CustomTimer::GetDeviceTime());

    ASSERT_TRUE(CustomTimer::SetFromHeaders({{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}}));
    EXPECT_TRUE(CustomTimer::HasReached(DateTime()));
    EXPECT_EQ(CustomTimer::GetTimeToShow(), CustomTimer::GetCurrentTime());
}

TEST(Utility, ShortensScoresAndCountdowns) {
    // The unit is chosen before rounding, so 999,999 becomes 1000.0K and not 1.0M.
    const std::pair<int, const char*> scores[] = {
        {-5, "-5"}, {999, "999"}, {1500, "1.5K"}, {999'999, "1000.0K"}, {2'000'000, "2.0M"}};
    for (const auto& [score, text] : scores)
        EXPECT_EQ(Utility::GetScoreInFormat(score), text);

    // At most two neighbouring units show, and a zero second unit is dropped with all below it:
    // 88,200 s is 1 day, 0 hours and 30 minutes, shown as 1d.
    const std::pair<int, const char*> spans[] = {{190'800, "2d 5h"}, {88'200, "1d"},  {18'180, "5h 3m"},
                                                 {7259, "2h"},       {200, "3m 20s"}, {180, "3m"},
                                                 {0, "0s"}};
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(Utility::GetCountdownText(TimeSpan::FromSeconds(seconds)), text);
}

}  // namespace

}  // namespace Zuvo
