/*
 * Gives the event tests their units of time, in seconds, and reads coins and gems straight from
 * the wallet.
 */
#pragma once

#include "core/wallet/data_manager.h"
#include "support/both_visits.h"

class EventsTest : public BothVisits<GameTest> {
public:
    static constexpr double kHour = 3600, kDay = 24 * kHour;

    static int Coins() { return Zuvo::Dadova::Wallet().GetRewardValue("Coin"); }
    static int Gems() { return Zuvo::Dadova::Wallet().GetRewardValue("Gem"); }
};
