/*
 * Drives several simulated devices through hosting, joining and playing with friends. The selected
 * device is shared state: taps and reads go to it, so the methods that visit several devices
 * select a known one before they return. `devices` remembers who has been used, which tells Meet
 * and WaitUntilInStep whom to visit.
 */
#include "friends_match_test.h"

#include <fmt/format.h>

#include "core/wallet/data_manager.h"
#include "match/seats/base_player_manager.h"
#include "sim/trace.h"

namespace Zuvo::Dadova {

void FriendsMatchTest::OnDevice(int device) {
    game.SelectDevice(device);
    // Device 1 is listed from the start, so only a device's first use brings it Home; later
    // switches leave its screen as it was.
    if (std::ranges::count(devices, device) == 0) {
        devices.push_back(device);
        GoHome();
    }
}

std::string FriendsMatchTest::Host(PlayMode mode, int feeSteps) {
    Tap("Modes/Friends");
    Tap(mode == PlayMode::Team ? "Teams/TeamUp" : "Players/" + std::to_string(SeatCount(mode)));
    for (; feeSteps > 0; --feeSteps)
        Tap("Plus");
    Tap("Host");
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    // The scene can be there before the code is, so the text counts only once it has four
    // characters.
    WaitUntil([&] { return TextOf("Room/Code").size() == 4; }, "the room code");
    return TextOf("Room/Code");
}

void FriendsMatchTest::Join(const std::string& code) {
    Tap("Modes/Friends");
    Tap("Entry/Code");
    game.Type(code);
    Tap("Join");
}

// Host runs on whichever device is selected, so device 1 must be selected and at Home.
void FriendsMatchTest::Meet(PlayMode mode) {
    const std::string code = Host(mode);
    for (int device = 2; device <= SeatCount(mode); ++device) {
        OnDevice(device);
        Join(code);
        WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    }
    OnDevice(1);
    Tap("Start");
    for (const int device : devices) {
        OnDevice(device);
        WaitForPlay();
    }
    OnDevice(1);
}

void FriendsMatchTest::WaitForPlay() {
    WaitUntil(
        [&] { return game.GetScene() == Constants::ONLINEGAMEPLAY_SCENE && SeatList().IsMatchRunning(); },
        "the first turn", 30);
}

void FriendsMatchTest::PlayOn(int device, const std::string& script) {
    OnDevice(device);
    Play(script);
    WaitUntilInStep(device);
}

void FriendsMatchTest::WaitUntilInStep(int device) {
    OnDevice(device);
    const sim::Positions board = sim::ReadPositions();
    for (const int other : devices) {
        OnDevice(other);
        // A device that has left for another scene has no board to compare.
        if (other == device || game.GetScene() != Constants::ONLINEGAMEPLAY_SCENE)
            continue;
        SCOPED_TRACE(fmt::format("device {}", other));
        WaitUntil([&] { return sim::ReadPositions() == board; }, "the same board");
    }
    OnDevice(device);
}

}  // namespace Zuvo::Dadova
