/*
 * Checks the text forms of TimeSpan and DateTime and the limits of date arithmetic, mostly by
 * writing a value, comparing the text and parsing it back.
 */
#include <gtest/gtest.h>

#include "core/time/date_time.h"

namespace Zuvo {
namespace {

TEST(TimeSpan, TextFormRoundTrips) {
    // 90061 s is 1 day + 1 h + 1 min + 1 s. A fraction takes seven digits and is left out when
    // zero; one leading sign covers days and fraction alike.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},       {19800, "05:30:00"},       {-10800, "-03:00:00"},
        {90061, "1.01:01:01"}, {1.5, "00:00:01.5000000"}, {-86400.25, "-1.00:00:00.2500000"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds)) << text;
    }
    for (const char* bad : {"", "5", "05:30", "05:61:00", "05:30:00 ", "x.05:30:00", "99999999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(bad)) << bad;
}

TEST(DateTime, TextFormsRoundTrip) {
    const DateTime time(2028, 2, 29, 21, 5, 9);
    EXPECT_EQ(time.ToString(), "02/29/2028 21:05:09");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(time.AddSeconds(0.25).ToIsoString(), "2028-02-29T21:05:09.25");
    EXPECT_EQ(DateTime::ParseIso("2028-02-29T21:05:09.25"), time.AddSeconds(0.25));
    // The zone suffix is accepted but not applied: the reading stays 21:05:09.
    EXPECT_EQ(DateTime::ParseIso("2028-02-29T21:05:09-03:00"), time);
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Parse(DateTime().ToString()), DateTime());
    // 2027 is no leap year, so its 29 February is refused.
    for (const char* bad : {"", "02/29/2027 21:05:09", "13/01/2027 00:00:00", "02/28/2027 21:05:09x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, ArithmeticFollowsTheCalendarAndStopsAtItsEnds) {
    const DateTime time = DateTime::FromUnixSeconds(784111777);
    EXPECT_EQ(time, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(time.GetDayOfWeek(), 0);
    EXPECT_EQ(time.AddDays(56).GetDate(), DateTime(1995, 1, 1));
    // Results beyond the calendar stop at its first moment or in year 9999 instead of wrapping.
    EXPECT_EQ(DateTime().AddMinutes(-30), DateTime());
    EXPECT_EQ(time.AddDays(1e300).GetYear(), 9999);
}

}  // namespace
}  // namespace Zuvo
