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

}  // namespace
}  // namespace monkey
