#pragma once

#include "inventory/profile/player_data.h"
#include "match_test.h"

namespace Zuvo::Dadova {

// Matches against bots, for a fee of 100.
class PublicMatchTest : public MatchTest {
protected:
    static constexpr int kStartCoins = 2500, kStartGems = 50, kFee = 100;

    using MatchTest::MatchTest;

    void SetUp() override { GoHome(); }

    // By taps from Home, up to the search.
    void Search(PlayMode mode);
    void WaitForPlay();
    // Starts a match and puts it into this state, with the player as Red.
    void StartAt(GamePlayData match);
    void RestartAndRejoin();

    int Gems() const;
    int Statistic(PlayerProfile::PlayerStatsTypes kind) const;
};

}  // namespace Zuvo::Dadova
