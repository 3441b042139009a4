#pragma once

#include "core/wallet/data_manager.h"
#include "support/game_test.h"

// Home's managers are kept while its views are built anew, so each test runs on the first visit to Home
// and again on the visit after a match.
class EventsTest : public GameTest, public testing::WithParamInterface<bool> {
public:
    static constexpr double kHour = 3600, kDay = 24 * kHour;

    void Arrive() {
        GoHome();
        if (GetParam())
            PlayAndQuitAMatch();
    }

    static int Coins() { return Zuvo::Dadova::Wallet().GetRewardValue("Coin"); }
    static int Gems() { return Zuvo::Dadova::Wallet().GetRewardValue("Gem"); }
};

#define ON_BOTH_VISITS(suite)                          \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Bool(), \
                             [](const auto& visit) { return visit.param ? "AfterAMatch" : "FirstVisit"; })
