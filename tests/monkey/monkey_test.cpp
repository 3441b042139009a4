#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace monkey {
namespace {

// A few short runs; dadova-monkey does the long ones.
class MonkeyTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyTest, FindsNoFault) {
    Monkey monkey({.driver = {.seed = GetParam()}, .actions = 500, .rich = GetParam() % 2 == 0});
    EXPECT_EQ(monkey.Run(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3, 4));

// Each launch meets a server that does not answer for a minute, on a device whose calendar is two days off.
TEST(MonkeyClockTest, FindsNoFaultWhileTheClockIsUnsetOrTheCalendarWrong) {
    for (const double calendarShiftHours : {-48.0, 48.0}) {
        Monkey monkey({.driver = {.seed = 10},
                       .actions = 500,
                       .rich = true,
                       .serverDownSeconds = 60,
                       .calendarShiftHours = calendarShiftHours});
        EXPECT_EQ(monkey.Run(), "") << calendarShiftHours;
    }
}

}  // namespace
}  // namespace monkey
