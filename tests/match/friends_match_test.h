#pragma once

#include "match_test.h"

namespace Zuvo::Dadova {

// Matches with friends: one simulated device a seat, on one room service. Device 1 hosts, and the others
// join in their order, so in a two-player match device 2 is Yellow, and in the others device n takes the
// n-th colour.
class FriendsMatchTest : public MatchTest {
protected:
    static constexpr int kStartCoins = 2500, kFee = 100;

    using MatchTest::MatchTest;

    void SetUp() override { GoHome(); }

    // Switches to the device, and brings a new one to Home first.
    void OnDevice(int device);
    // By taps from Home into the lobby; gives the room code that it shows.
    std::string Host(PlayMode mode, int feeSteps = 0);
    // By taps from Home, typing the code.
    void Join(const std::string& code);
    // Hosts on device 1, joins on the others, starts, and waits until every device is at the first turn.
    void Meet(PlayMode mode);
    void WaitForPlay();
    // Runs the script on the device, then waits until every other device in play shows the same board.
    void PlayOn(int device, const std::string& script);
    void WaitUntilInStep(int device);

    // The devices that have been used, in order.
    std::vector<int> devices{1};
};

}  // namespace Zuvo::Dadova
