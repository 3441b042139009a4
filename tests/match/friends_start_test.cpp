#include <fmt/format.h>

#include <numeric>

#include "core/wallet/data_manager.h"
#include "friends_match_test.h"
#include "match/seats/base_player_manager.h"
#include "online/friends/multi_player_manager.h"
#include "online/friends/room_state.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/room_service.h"
#include "sim/trace.h"

// The start of a match with friends, with a link that fails around Start.
namespace Zuvo::Dadova {
namespace {

// Where a device ended up once the room's decision has reached it.
enum class Place { Unsettled, Playing, Lobby, Home };

// A link that fails some frames after the host taps Start, for a while.
struct LinkFault {
    int seats = 2;
    // The device whose link fails: 1 is the host.
    int device = 2;
    int frames = 0;
    int delayMillis = 0;
    double offSeconds = 0;
    // The game is closed instead, and launched again after that while.
    bool isKill = false;
};

class FriendsStartTest : public FriendsMatchTest {
protected:
    Place PlaceOfDevice(PlayMode mode) const {
        if (game.GetScene() == Constants::HOME_SCENE)
            return Rooms().IsInRoom() ? Place::Unsettled : Place::Home;
        if (game.GetScene() != Constants::ONLINEGAMEPLAY_SCENE)
            return Place::Unsettled;
        if (SeatList().IsMatchRunning())
            return Place::Playing;
        const auto lobby =
            MorvaneFramework::CustomBehaviour::FindObjFromLibrary<PlayWithFriendsMatchMakingPopup>();
        // A start that the room called off, or one that never reached it.
        const auto decision = StartDecision::Read(mode);
        const bool isOpenLobby = Rooms().IsInRoom() && Rooms().GetRoom()->settings.isOpen && lobby &&
                                 lobby->IsActiveAndEnabled() && !Find<MultiPlayerManager>().IsSeating() &&
                                 (!decision || !decision->isStarted);
        return isOpenLobby ? Place::Lobby : Place::Unsettled;
    }

    std::vector<Place> Places(const std::vector<int>& table) {
        const PlayMode mode = table.size() == 3 ? PlayMode::ThreePlayer : PlayMode::TwoPlayer;
        std::vector<Place> places;
        for (const int device : table) {
            OnDevice(device);
            places.push_back(PlaceOfDevice(mode));
        }
        return places;
    }

    int CoinsOnAll(const std::vector<int>& table) {
        int coins = 0;
        for (const int device : table) {
            OnDevice(device);
            coins += Coins();
        }
        return coins;
    }

    // Meets on fresh devices, from `first` on, and taps Start with the fault on its device.
    std::vector<int> StartWith(const LinkFault& fault, int first) {
        std::vector<int> table;
        for (int seat = 0; seat < fault.seats; ++seat)
            table.push_back(first + seat);
        OnDevice(table[0]);
        const std::string code = Host(fault.seats == 3 ? PlayMode::ThreePlayer : PlayMode::TwoPlayer);
        for (std::size_t seat = 1; seat < table.size(); ++seat) {
            OnDevice(table[seat]);
            Join(code);
            WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
        }
        OnDevice(table[0]);
        WaitUntil([&] { return IsTappable("Start"); }, "a full lobby");
        OnDevice(table[fault.device - 1]);
        game.SetNetworkDelay(fault.delayMillis);
        game.Wait(1);
        OnDevice(table[0]);
        Tap("Start");
        for (int frame = 0; frame < fault.frames; ++frame)
            game.Step();
        OnDevice(table[fault.device - 1]);
        if (fault.isKill) {
            game.Kill();
            game.Wait(fault.offSeconds);
            game.Start();
        } else {
            game.SetNetwork(false);
            game.Wait(fault.offSeconds);
            game.SetNetwork(true);
        }
        return table;
    }

    void EndOn(const std::vector<int>& table) {
        for (const int device : table) {
            OnDevice(device);
            game.Kill();
        }
    }
};

// Whatever the link does around Start, every device follows the one decision of the room: all of them play
// the same match, each having paid once, or none does and nobody has paid. Its prizes never exceed its fees.
TEST_F(FriendsStartTest, EveryDeviceFollowsTheRoomsOneDecisionOnTheStart) {
    std::vector<LinkFault> faults;
    for (const int seats : {2, 3}) {
        for (const int frames : {0, 1, 2, 5, 30}) {
            for (const int delay : {0, 500})
                faults.push_back({seats, seats, frames, delay, frames % 2 == 0 ? 18.0 : 3.0});
        }
    }
    // The host's own link, and a delayed friend cut a moment after Start.
    faults.push_back({2, 1, 0, 0, 18});
    faults.push_back({3, 1, 5, 500, 3});
    faults.push_back({2, 2, 48, 500, 18});
    // A friend who closes the game while the seats come is back in the match that started, or in no match.
    for (const int frames : {0, 2, 5, 30}) {
        for (const double off : {3.0, 18.0})
            faults.push_back({2, 2, frames, 0, off, true});
    }
    faults.push_back({3, 3, 30, 500, 18, true});

    int first = 10;
    for (const LinkFault& fault : faults) {
        SCOPED_TRACE(fmt::format("{} seats, device {} {} {} frames after Start for {} s, {} ms of delay",
                                 fault.seats, fault.device, fault.isKill ? "closed" : "cut", fault.frames,
                                 fault.offSeconds, fault.delayMillis));
        const std::vector<int> table = StartWith(fault, first);
        first += 10;
        const int coinsBefore = kStartCoins * fault.seats;
        const auto isSettled = [&] {
            const std::vector<Place> places = Places(table);
            const bool allPlay = std::ranges::count(places, Place::Playing) == std::ssize(places);
            const bool nonePlays = std::ranges::count(places, Place::Playing) == 0 &&
                                   std::ranges::count(places, Place::Unsettled) == 0;
            return allPlay || nonePlays;
        };
        WaitUntil(isSettled, "every device to follow the room's decision", 90);
        const std::vector<Place> places = Places(table);
        if (places.front() == Place::Playing) {
            EXPECT_EQ(CoinsOnAll(table), coinsBefore - kFee * fault.seats);
            OnDevice(table[0]);
            const sim::Positions board = sim::ReadPositions();
            for (const int device : table) {
                OnDevice(device);
                EXPECT_EQ(sim::ReadPositions(), board) << "device " << device;
            }
            // The friends leave, and the host's walkover prize comes out of what they paid.
            for (std::size_t seat = 1; seat < table.size(); ++seat) {
                OnDevice(table[seat]);
                LeaveByTheMenu();
            }
            OnDevice(table[0]);
            WaitForText("You win!", 30);
            EXPECT_LE(CoinsOnAll(table), coinsBefore);
        } else {
            EXPECT_EQ(CoinsOnAll(table), coinsBefore);
            // The host whose own link failed may have been given up by the room.
            if (fault.device != 1) {
                EXPECT_EQ(places.front(), Place::Lobby);
            }
        }
        EndOn(table);
    }
}

// Only the master client decides: a friend's altered game that writes a decision of its own as the seats come
// neither calls the start off nor starts a match without a seat.
TEST_F(FriendsStartTest, ADecisionWrittenByAnotherThanTheMasterIsIgnored) {
    const StartDecision forgeries[] = {{.isStarted = false},
                                       {.isStarted = true, .seats = {1001, 2001, 9001}}};
    int first = 10;
    for (const StartDecision& forgery : forgeries) {
        SCOPED_TRACE(forgery.isStarted);
        const std::vector<int> table =
            StartWith({.seats = 3, .device = 3, .frames = 0, .offSeconds = 0}, first);
        first += 10;
        OnDevice(table[1]);
        Rooms().SetRoomProperties(forgery.ToProperties());
        for (const int device : table) {
            OnDevice(device);
            WaitForPlay();
        }
        EXPECT_EQ(CoinsOnAll(table), (kStartCoins - kFee) * 3);
        EndOn(table);
    }
}

}  // namespace
}  // namespace Zuvo::Dadova
