#include <fmt/format.h>

#include <functional>
#include <numeric>

#include "core/wallet/data_manager.h"
#include "friends_match_test.h"
#include "match/results/game_over_handler.h"
#include "match/seats/base_player_manager.h"
#include "online/friends/fee_shares.h"
#include "online/friends/multi_player_manager.h"
#include "online/friends/room_state.h"
#include "online/lobby/play_with_friends_match_making_popup.h"
#include "online/room_service.h"
#include "sim/trace.h"

// The start of a match with friends, with a link that fails around Start.
namespace Zuvo::Dadova {
namespace {

// Where a device ended up once the room's decision has reached it.
enum class Place { Unsettled, Playing, Over, Lobby, Home };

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
    // After the frames, before the link fails.
    double afterSeconds = 0;
    // It comes back only once the room has gone.
    bool isForGood = false;
};

PlayMode ModeOf(int seats) {
    return seats == 4 ? PlayMode::FourPlayer : seats == 3 ? PlayMode::ThreePlayer : PlayMode::TwoPlayer;
}

constexpr int kTableFee = 100;

class FriendsStartTest : public FriendsMatchTest {
protected:
    using FriendsMatchTest::FriendsMatchTest;

    Place PlaceOfDevice(PlayMode mode) const {
        if (game.GetScene() == Constants::HOME_SCENE)
            return Rooms().IsInRoom() ? Place::Unsettled : Place::Home;
        if (game.GetScene() != Constants::ONLINEGAMEPLAY_SCENE)
            return Place::Unsettled;
        if (InScene<GameOverHandler>().IsGameOver)
            return Place::Over;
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
        const PlayMode mode = ModeOf(static_cast<int>(table.size()));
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
        const std::string code = Host(ModeOf(fault.seats));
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
        game.Wait(fault.afterSeconds);
        OnDevice(table[fault.device - 1]);
        if (fault.isForGood) {
            fault.isKill ? game.Kill() : game.SetNetwork(false);
        } else if (fault.isKill) {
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

    // Every device that still plays leaves by the menu but one, which wins by walkover.
    void PlayOutWithout(const std::vector<int>& table, int absent, const char* win = "You win!") {
        std::vector<int> present = table;
        std::erase(present, absent);
        const auto isSettled = [&] {
            for (const int device : present) {
                OnDevice(device);
                if (game.IsRunning() && PlaceOfDevice(ModeOf(std::ssize(table))) == Place::Unsettled)
                    return false;
            }
            return true;
        };
        WaitUntil(isSettled, "the others to follow the room", 90);
        std::vector<int> playing;
        for (const int device : present) {
            OnDevice(device);
            if (PlaceOfDevice(ModeOf(std::ssize(table))) == Place::Playing)
                playing.push_back(device);
        }
        for (std::size_t seat = 1; seat < playing.size(); ++seat) {
            OnDevice(playing[seat]);
            LeaveByTheMenu();
        }
        if (!playing.empty()) {
            OnDevice(playing.front());
            WaitForText(win, 90);
        }
    }

    // Closes every device, lets the room go, and launches them all again with their links; `onBack` sees each
    // device as it is back on Home.
    int CoinsAfterTheRoomHasGone(const std::vector<int>& table, const std::function<void(int)>& onBack = {}) {
        for (const int device : table) {
            OnDevice(device);
            if (game.IsRunning())
                game.Kill();
        }
        game.Wait(6 * 60);
        int coins = 0;
        for (const int device : table) {
            OnDevice(device);
            game.SetNetwork(true);
            game.Start();
            WaitForLaunch();
            WaitUntil([&] { return game.GetScene() == Constants::HOME_SCENE && !Rooms().IsInRoom(); },
                      "Home, with no room to go back to", 30);
            if (onBack)
                onBack(device);
        }
        game.Wait(5);
        for (const int device : table) {
            OnDevice(device);
            coins += Coins();
        }
        return coins;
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

// A seat that the room started with but whose device does not come back in time has paid nothing, and the
// others win no share of it: whatever becomes of a guest or the host around Start, the wallets of all devices
// hold what they held before once the room has gone. Each table size is a test, so the sizes run at once.
class FriendsStartPrizesTest : public FriendsStartTest, public testing::WithParamInterface<int> {};

TEST_P(FriendsStartPrizesTest, PrizesComeOnlyFromTheFeesThatTheRoomRecorded) {
    struct Moment {
        int frames;
        double seconds;
    };
    const int seats = GetParam();
    // Each size has 24 cases, and each case a first id of its own.
    int first = 10 + (seats - 2) * 240;
    for (const int device : {seats, 1}) {
        for (const Moment moment : {Moment{0, 0}, Moment{1, 0}, Moment{0, 0.8}}) {
            for (const bool isKill : {false, true}) {
                for (const bool isForGood : {false, true}) {
                    const LinkFault fault{.seats = seats,
                                          .device = device,
                                          .frames = moment.frames,
                                          .offSeconds = 70,
                                          .isKill = isKill,
                                          .afterSeconds = moment.seconds,
                                          .isForGood = isForGood};
                    SCOPED_TRACE(fmt::format("{} seats, device {} {} {} frames and {} s after Start, {}",
                                             seats, device, isKill ? "closed" : "cut", moment.frames,
                                             moment.seconds, isForGood ? "for good" : "for 70 s"));
                    const std::vector<int> table = StartWith(fault, first);
                    first += 10;
                    PlayOutWithout(table, table[device - 1]);
                    EXPECT_EQ(CoinsAfterTheRoomHasGone(table), kStartCoins * seats);
                    EndOn(table);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, FriendsStartPrizesTest, testing::Values(2, 3, 4),
                         [](const auto& seats) { return std::to_string(seats.param); });

// A friend who taps Close in the frame that the room decides "started" has paid nothing, and the others win
// no share of that seat: once the room has gone, the wallets hold what they held before.
TEST_F(FriendsStartTest, AFriendWhoClosesInTheFrameOfTheStartAddsNothingToThePrizes) {
    int first = 10;
    for (const int seats : {2, 3, 4}) {
        SCOPED_TRACE(seats);
        std::vector<int> table;
        for (int seat = 0; seat < seats; ++seat)
            table.push_back(first + seat);
        first += 10;
        OnDevice(table[0]);
        const std::string code = Host(ModeOf(seats));
        for (std::size_t seat = 1; seat < table.size(); ++seat) {
            OnDevice(table[seat]);
            Join(code);
            WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
        }
        // The room's word takes a moment to reach the friend, who closes the lobby meanwhile.
        OnDevice(table.back());
        game.SetNetworkDelay(300);
        OnDevice(table[0]);
        WaitUntil([&] { return IsTappable("Start"); }, "a full lobby");
        Tap("Start");
        const auto decision = [&] { return StartDecision::Read(ModeOf(seats)).has_value(); };
        WaitUntil(decision, "the room's decision");
        OnDevice(table.back());
        Tap("FriendsLobby/Stage/Panel/Close");
        EXPECT_EQ(Coins(), kStartCoins);
        PlayOutWithout(table, table.back());
        EXPECT_EQ(CoinsAfterTheRoomHasGone(table), kStartCoins * seats);
        EndOn(table);
    }
}

// A guest whose link goes or whose game is closed within one round trip of paying, and who does not come back
// while its seat lives, never saw its fee reach the room: the fee comes back, and the others win nothing from
// it. One that saw it arrive before its link went leaves it in the match. Either way the wallets of all
// devices hold what they held before once the room has gone.
TEST_F(FriendsStartTest, AFeeThatNeverReachedTheRoomComesBack) {
    struct Case {
        int seats;
        bool isKill;
        bool isForGood;
        // Frames after the paying frame before the link goes; the fee is on its way for a round trip.
        int framesAfterPaying;
        int delayMillis;
        // The guest saw its fee reach the room, so that it stays with the match.
        bool staysPaid;
    };
    const Case cases[] = {
        {2, false, true, 0, 400, false}, {2, true, true, 0, 400, false},   {3, false, false, 1, 400, false},
        {3, true, false, 0, 400, false}, {4, false, true, 2, 1500, false}, {4, true, false, 0, 1500, false},
        {3, true, true, 0, 0, false},    {2, false, true, 240, 100, true},
    };
    const auto expectToldTruth = [&](const Case& sample) {
        const char* const told = sample.staysPaid
                                     ? "Your entry fee stayed in the match."
                                     : "The room never received your entry fee, so it has come back";
        WaitForText(told, 90);
        EXPECT_EQ(Coins(), sample.staysPaid ? kStartCoins - kFee : kStartCoins);
    };
    int first = 10;
    for (const Case& sample : cases) {
        SCOPED_TRACE(fmt::format("{} seats, {} {} frames after paying, {}, {} ms of delay", sample.seats,
                                 sample.isKill ? "closed" : "cut", sample.framesAfterPaying,
                                 sample.isForGood ? "for good" : "for 70 s", sample.delayMillis));
        std::vector<int> table;
        for (int seat = 0; seat < sample.seats; ++seat)
            table.push_back(first + seat);
        first += 10;
        OnDevice(table[0]);
        const std::string code = Host(ModeOf(sample.seats));
        for (std::size_t seat = 1; seat < table.size(); ++seat) {
            OnDevice(table[seat]);
            Join(code);
            WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
        }
        const int guest = table.back();
        OnDevice(guest);
        game.SetNetworkDelay(sample.delayMillis);
        OnDevice(table[0]);
        WaitUntil([&] { return IsTappable("Start"); }, "a full lobby");
        Tap("Start");
        OnDevice(guest);
        WaitUntil([&] { return Coins() < kStartCoins; }, "the guest to pay", 30);
        for (int frame = 0; frame < sample.framesAfterPaying; ++frame)
            game.Step();
        sample.isKill ? game.Kill() : game.SetNetwork(false);
        if (!sample.isForGood) {
            game.Wait(70);
            sample.isKill ? game.Start() : game.SetNetwork(true);
            expectToldTruth(sample);
        }
        PlayOutWithout(table, guest);
        const auto onBack = [&](int device) {
            if (sample.isForGood && device == guest)
                expectToldTruth(sample);
        };
        EXPECT_EQ(CoinsAfterTheRoomHasGone(table, onBack), kStartCoins * sample.seats);
        EndOn(table);
    }
}

// The fees that were paid come back whole, whoever left: each place wins its prize in proportion to the fees,
// and the last seat at the board takes what the places of those who left would have won.
TEST(FeeSharesTest, PrizesAddUpToThePaidFees) {
    struct Case {
        std::vector<int> prizes;
        int seats, paid;
        // The places that win by finishing, then the one that takes the rest.
        std::vector<int> finishers;
        int rest;
    };
    const Case cases[] = {
        {{200}, 2, 2, {}, 0},
        {{200}, 2, 1, {}, 0},
        {{200, 100}, 3, 3, {0, 1}, 2},
        {{200, 100}, 3, 3, {0}, 1},
        {{200, 100}, 3, 2, {0}, 1},
        {{200, 100}, 3, 2, {}, 0},
        {{300, 100}, 4, 4, {0}, 1},
        {{300, 100}, 4, 3, {}, 0},
        {{300, 100}, 4, 1, {0, 1, 2}, 3},
        {{200, 200}, 4, 4, {0, 1, 2, 3}, -1},
        {{200, 200}, 4, 3, {0, 1, 2, 3}, -1},
    };
    for (const Case& sample : cases) {
        const FeeShares shares{.prizes = sample.prizes, .seats = sample.seats, .paidSeats = sample.paid};
        int paidOut = 0;
        for (const int rank : sample.finishers)
            paidOut += shares.OfPlace(rank);
        paidOut += shares.RestFrom(sample.rest);
        EXPECT_EQ(paidOut, kTableFee * sample.paid) << sample.seats << " seats, " << sample.paid << " paid";
        EXPECT_GE(shares.OfPlace(0), shares.OfPlace(1));
    }
}

// A device whose own link fails around Start hears that it was its own, and what became of its fee, in either
// language: a guest away for over a minute has lost its seat and paid nothing, whatever the room decided; a
// host cut while a slow link still carries the seats hears that its own connection called the start off.
struct Words {
    const char* language;
    const char* seatGone;
    const char* calledOff;
    const char* win;
    const char* feeLost;
    const char* feeBack;
    const char* friendGone;
};

class FriendsStartWordsTest : public FriendsStartTest, public testing::WithParamInterface<Words> {
protected:
    FriendsStartWordsTest() : FriendsStartTest({.language = GetParam().language}) {}
};

TEST_P(FriendsStartWordsTest, ADeviceWhoseOwnLinkFailedAtStartIsToldSo) {
    std::vector<int> table = StartWith({.seats = 2, .device = 2, .frames = 0, .offSeconds = 0}, 10);
    OnDevice(table[1]);
    game.SetNetwork(false);
    WaitForText(GetParam().seatGone, 90);
    PlayOutWithout(table, table[1], GetParam().win);
    EXPECT_EQ(CoinsAfterTheRoomHasGone(table), kStartCoins * 2);
    EndOn(table);

    // A guest who paid and then lost the room for good.
    table = StartWith({.seats = 2, .device = 2, .frames = 0, .offSeconds = 0, .afterSeconds = 0.8}, 50);
    OnDevice(table[1]);
    game.SetNetwork(false);
    WaitForText(GetParam().feeLost, 90);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    EndOn(table);

    // Closed, and launched again once the seat is gone: in the Start frame it paid nothing, and after paying
    // it lost its fee as a leaver.
    table = StartWith({.seats = 2, .device = 2, .frames = 0, .offSeconds = 70, .isKill = true}, 60);
    OnDevice(table[1]);
    WaitForLaunch();
    WaitForText(GetParam().seatGone, 30);
    EXPECT_EQ(Coins(), kStartCoins);
    EndOn(table);
    table = StartWith({.seats = 2, .device = 2, .offSeconds = 70, .isKill = true, .afterSeconds = 2}, 70);
    OnDevice(table[1]);
    WaitForLaunch();
    WaitForText(GetParam().feeLost, 30);
    EXPECT_EQ(Coins(), kStartCoins - kFee);
    EndOn(table);

    // Cut in the frame that it paid, before the room had the fee, and launched again once the room has gone.
    table = {80, 81};
    OnDevice(table[0]);
    const std::string code = Host(PlayMode::TwoPlayer);
    OnDevice(table[1]);
    Join(code);
    WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
    game.SetNetworkDelay(400);
    OnDevice(table[0]);
    WaitUntil([&] { return IsTappable("Start"); }, "a full lobby");
    Tap("Start");
    OnDevice(table[1]);
    WaitUntil([&] { return Coins() < kStartCoins; }, "the guest to pay", 30);
    game.SetNetwork(false);
    PlayOutWithout(table, table[1], GetParam().win);
    const auto toldOfReturn = [&](int device) {
        if (device == table[1])
            WaitForText(GetParam().feeBack, 30);
    };
    EXPECT_EQ(CoinsAfterTheRoomHasGone(table, toldOfReturn), kStartCoins * 2);
    EndOn(table);

    int first = 20;
    for (const int seats : {2, 3, 4}) {
        SCOPED_TRACE(seats);
        table = StartWith({.seats = seats, .device = 1, .frames = 120, .delayMillis = 1500}, first);
        first += 10;
        OnDevice(table[0]);
        game.SetNetwork(false);
        game.Wait(18);
        game.SetNetwork(true);
        // The host's seat never reached the room, and each device is told whose link it was.
        OnDevice(table[1]);
        WaitForText(GetParam().friendGone, 60);
        OnDevice(table[0]);
        WaitForText(GetParam().calledOff, 60);
        EndOn(table);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FriendsStartWordsTest,
    testing::Values(Words{"en", "stayed away for over a minute, so your seat is gone. You paid nothing",
                          "Your connection dropped as the match began, so it was called off.", "You win!",
                          "so the match went on without you. Your entry fee stayed in the match.",
                          "The room never received your entry fee, so it has come back to you.",
                          "A friend's connection dropped. The room is open again."},
                    Words{"es",
                          "estuvo fuera más de un minuto, así que tu asiento ya no está. No has pagado nada",
                          "Tu conexión se cortó al empezar la partida, así que se ha cancelado.",
                          "¡Has ganado!",
                          "así que la partida siguió sin ti. Tu entrada se quedó en la partida.",
                          "La sala nunca recibió tu entrada, así que se te ha devuelto.",
                          "Un amigo perdió la conexión. La sala vuelve a estar abierta."}),
    [](const auto& words) { return std::string(words.param.language); });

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
