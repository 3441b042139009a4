#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

#include "core/enum_name.h"
#include "core/shell/back_handler.h"
#include "core/wallet/data_manager.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/seats/base_player_manager.h"
#include "online/connection/connection_manager.h"
#include "online/friends/match_sync.h"
#include "online/friends/multi_player_manager.h"
#include "online/friends/room_state.h"
#include "online/room_service.h"
#include "sim/board_check.h"
#include "sim/match_run.h"

namespace sim {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;

// With --faults, for each device and moment of thought.
constexpr double kAbsenceChance = 0.003, kDozeChance = 0.002, kNewDelayChance = 0.02;
constexpr double kUndoChance = 0.03, kStrayTapChance = 0.03, kTakeBackChance = 0.1;
// The share of matches that have leavers, and how likely each guest then is to go at any moment.
constexpr double kLeaverMatchShare = 0.3, kLeaveChance = 0.0006;
constexpr int kLongestDelay = 400;
// Within what a room waits for an absent player.
constexpr double kLongestAbsence = 30;
// With --faults, the share of matches whose start meets a link that fails, and for how long at most: longer
// than the room waits for a seat.
constexpr double kStartFaultShare = 0.5, kLongestStartCut = 20;
constexpr int kStartFaultDelay = 500, kLatestStartFaultFrame = 90;
constexpr double kStartRoundTrip = 2;

enum class Presence { Playing, Dozing, Cut, Paused, Killed, Finished, Left };

struct Friend {
    int device = 0;
    Presence presence = Presence::Playing;
    double backAt = 0;
    int coins = 0;
    // When the device last showed its wallet: at the result, or as it left.
    int coinsAtEnd = 0;
    // It left by never coming back, so its seat may still win a place that nobody collects.
    bool isGoneForGood = false;
    int gems = 0;
    int undos = 0;
    // As its device showed them at the end.
    std::vector<std::string> ranking;
    Positions board;

    bool IsDone() const { return presence == Presence::Finished || presence == Presence::Left; }
};

// A match with friends: one device and one person for each seat. The first hosts, and never leaves.
class FriendsRun : public MatchRun {
public:
    FriendsRun(const Options& settings, std::uint64_t seed) : MatchRun(settings, seed), _startFaults(~seed) {
        trace.CountStepsBy([] {
            const std::optional<SeatNetworkView> seat = ActiveSeat().GetNetworkView();
            return Trace::Step{InScene<MultiPlayerManager>().sync->GetStep(),
                               seat && Rooms().Controls(seat->viewId)};
        });
    }

    void Play() override {
        Meet();
        if (!IsStarted())
            return ExpectNothingPaid();
        _hasLeavers = options.faults && Chance(kLeaverMatchShare);
        while (!std::ranges::all_of(_friends, &Friend::IsDone)) {
            for (Friend& person : _friends) {
                game.SelectDevice(person.device);
                Act(person);
                Confirm(person);
            }
            Think();
        }
        for (const Friend& person : _friends) {
            if (person.presence == Presence::Finished)
                CompareWithHost(person);
        }
        CountCoins();
        trace.Close();
        ExpectTheTraceFollowsTheBoard();
    }

    bool WasCalledOff() const override { return _isCalledOff; }

private:
    void Meet() {
        for (int device = 1; device <= SeatCount(options.mode); ++device) {
            game.SelectDevice(device);
            if (device > 1)
                Attach(device);
            SkipFirstRun();
            if (options.faults)
                game.SetNetworkDelay(Between(0, kLongestDelay));
            WaitForScene(Constants::HOME_SCENE);
            _friends.push_back({.device = device,
                                .coins = Wallet().GetRewardValue(kCoin),
                                .gems = Wallet().GetRewardValue(kGem)});
            Tap("Modes/Friends");
            device == 1 ? Host() : Join();
            WaitForScene(Constants::ONLINEGAMEPLAY_SCENE);
            _code = Rooms().GetRoom()->name;
        }
        game.SelectDevice(1);
        Tap("Start");
        if (!options.faults || StartFault(0, 1) >= kStartFaultShare)
            return WaitUntil([this] { return IsStarted(); }, "the first turn");
        FailALinkAroundTheStart();
        // Until the start signal has been round the room, a lobby cannot tell a lost start from one on its
        // way.
        game.Wait(kStartRoundTrip);
        WaitUntil([this] { return IsStarted() || IsCalledOff(); },
                  "every device to follow the room's decision", 3 * kPatience);
    }

    // A device's link is cut, slow or both, in the seconds around Start.
    void FailALinkAroundTheStart() {
        for (int frame = StartFault(0, kLatestStartFaultFrame); frame > 0; --frame)
            game.Step();
        const auto person = static_cast<std::size_t>(StartFault(0, static_cast<double>(_friends.size())));
        game.SelectDevice(_friends[std::min(person, _friends.size() - 1)].device);
        if (StartFault(0, 1) < 0.5)
            game.SetNetworkDelay(kStartFaultDelay);
        if (StartFault(0, 1) < 0.75) {
            game.SetNetwork(false);
            game.Wait(StartFault(0, kLongestStartCut));
            game.SetNetwork(true);
        }
    }

    // Drawn apart from the people's own choices, so that a seed plays the same match once it has begun.
    double StartFault(double least, double most) {
        return std::uniform_real_distribution(least, most)(_startFaults);
    }

    bool IsStarted() {
        return std::ranges::all_of(_friends, [this](const Friend& person) {
            game.SelectDevice(person.device);
            return IsInPlay();
        });
    }

    // Every device is at Home, or in a lobby whose room called the start off or never heard of it.
    bool IsCalledOff() {
        return std::ranges::all_of(_friends, [this](const Friend& person) {
            game.SelectDevice(person.device);
            if (game.GetScene() == Constants::HOME_SCENE)
                return !Rooms().IsInRoom();
            const auto decision = StartDecision::Read(options.mode);
            return IsAtTable() && !SeatList().IsMatchRunning() &&
                   !InScene<MultiPlayerManager>().IsSeating() && Rooms().IsInRoom() &&
                   Rooms().GetRoom()->settings.isOpen && (!decision || !decision->isStarted);
        });
    }

    void ExpectNothingPaid() {
        _isCalledOff = true;
        for (const Friend& person : _friends) {
            game.SelectDevice(person.device);
            ExpectCount(fmt::format("coins of device {} after the start was called off", person.device),
                        Wallet().GetRewardValue(kCoin), person.coins);
        }
    }

    // Across the devices, the prizes make up for the fees exactly: a leaver's fee stays with those who play
    // on. Only a seat whose device never came back, and that the room still held when the match ended, can
    // win a prize that no device collects.
    void CountCoins() {
        const auto sum = [this](int Friend::*coins) {
            return std::accumulate(
                _friends.begin(), _friends.end(), 0,
                [coins](int total, const Friend& person) { return total + person.*coins; });
        };
        const int before = sum(&Friend::coins), after = sum(&Friend::coinsAtEnd);
        const bool mayBeUncollected = std::ranges::any_of(_friends, &Friend::isGoneForGood);
        Expect(
            mayBeUncollected ? after <= before : after == before,
            fmt::format("the devices hold {} coins together, and held {} before the match", after, before));
    }

    // The trace reads as the one match that the room played: every step one that its board allows.
    void ExpectTheTraceFollowsTheBoard() {
        std::vector<nlohmann::json> lines;
        for (const std::string& line : trace.GetLines())
            lines.push_back(nlohmann::json::parse(line));
        for (const std::string& fault : FollowBoard(lines))
            Expect(false, "the trace does not follow the board at line " + fault);
    }

    void Host() {
        Tap(options.mode == PlayMode::Team ? "Teams/TeamUp"
                                           : "Players/" + std::to_string(SeatCount(options.mode)));
        Tap(std::string("Rules/") + NameOf(options.variant));
        for (int step = Between(0, 4); step > 0; --step)
            Tap("Plus");
        Tap("Host");
    }

    void Join() {
        Tap("Entry/Code");
        game.Type(_code);
        Tap("Join");
    }

    bool IsAtTable() const { return game.GetScene() == Constants::ONLINEGAMEPLAY_SCENE; }
    bool IsInPlay() const { return IsAtTable() && SeatList().IsMatchRunning(); }

    void Act(Friend& person) {
        if (person.IsDone() || GetSeconds() < person.backAt)
            return;
        ComeBack(person);
        if (IsAtTable() && IsResultShown())
            return Finish(person);
        if (!IsInPlay())
            return;
        TapAnOffer();
        if (options.faults && IsInPlay())
            MakeTrouble(person);
    }

    // Tells the trace which of the device's own steps the room has taken.
    void Confirm(const Friend& person) {
        if (!game.IsRunning() || !IsInPlay())
            return;
        if (const MatchSync& sync = *InScene<MultiPlayerManager>().sync; sync.IsConfirmed())
            trace.Confirm(person.device, sync.GetStep());
    }

    void MakeTrouble(Friend& person) {
        if (Chance(kNewDelayChance))
            game.SetNetworkDelay(Between(0, kLongestDelay));
        if (Chance(kUndoChance) && IsTappable("Reroll")) {
            game.Tap("Reroll");
            ++person.undos;
        } else if (Chance(kTakeBackChance) && IsTappable("TakeOver")) {
            game.Tap("TakeOver");
        } else if (Chance(kStrayTapChance)) {
            TapAtRandom();
            if (!IsResultShown())
                InScene<BackHandler>().CloseAll();
        } else if (Chance(kDozeChance)) {
            GoAway(person, Presence::Dozing);
        } else if (Chance(kAbsenceChance)) {
            GoAway(person, Chance(1.0 / 3) ? Presence::Cut
                           : Chance(0.5)   ? Presence::Paused
                                           : Presence::Killed);
        } else if (_hasLeavers && person.device != 1 && Chance(kLeaveChance)) {
            Leave(person);
        }
    }

    void GoAway(Friend& person, Presence how) {
        person.presence = how;
        person.backAt = GetSeconds() + Between(0, kLongestAbsence);
        if (how == Presence::Cut) {
            if (person.device == 1)
                trace.NoteOffline();
            game.SetNetwork(false);
        } else if (how == Presence::Paused)
            game.Pause();
        else if (how == Presence::Killed)
            Drop(person);
    }

    // The others play on meanwhile, so a device that comes back is held to the room's record.
    void Drop(const Friend& person) {
        if (person.device == 1)
            trace.NoteKilled();
        game.Kill();
    }

    void ComeBack(Friend& person) {
        const Presence how = std::exchange(person.presence, Presence::Playing);
        if (how == Presence::Cut) {
            game.SetNetwork(true);
        } else if (how == Presence::Paused) {
            game.Resume();
        } else if (how == Presence::Killed) {
            game.Start();
            Attach(person.device);
        }
    }

    // Either by the menu, or by never coming back.
    void Leave(Friend& person) {
        person.presence = Presence::Left;
        person.coinsAtEnd = Wallet().GetRewardValue(kCoin);
        if (Chance(0.5)) {
            person.isGoneForGood = true;
            return Drop(person);
        }
        game.Back();
        game.Wait(kPopupTime);
        if (IsInPlay() && IsTappable("Yes")) {
            game.Tap("Yes");
        } else {
            person.isGoneForGood = true;
            Drop(person);
        }
    }

    void Finish(Friend& person) {
        person.presence = Presence::Finished;
        person.ranking = SeatList().GetWinningRank();
        person.board = ReadPositions();
        const GameData& settings = MatchSettings();
        Expect(settings.playMode == options.mode && settings.gameMode == options.variant,
               "the match is not the one chosen");
        const int rank = SeatList().GetPlayerRank(SeatList().GetLocalPlayerId()->stringId);
        const auto& profile = InHome<PlayerProfile::PlayerProfileManager>();
        person.coinsAtEnd = Wallet().GetRewardValue(kCoin);
        // The last at the board also wins the places of those who left before it.
        const int tablePrize = person.coins + settings.entryFee * (PrizeInFees(rank) - 1);
        if (std::ranges::count(_friends, Presence::Left, &Friend::presence) == 0)
            ExpectCount("coins", person.coinsAtEnd, tablePrize);
        else
            Expect(person.coinsAtEnd >= tablePrize,
                   fmt::format("{} coins, less than the table's {}", person.coinsAtEnd, tablePrize));
        ExpectCount("gems", Wallet().GetRewardValue(kGem), person.gems - CostOfUndos(person.undos));
        ExpectCount("XP", Wallet().GetRewardValue(kXp), 0);
        ExpectCount("games played",
                    profile.GetPlayerStatsValue(PlayerProfile::PlayerStatsTypes::TotalGamesPlayed), 1);
        ExpectCount("games won", profile.GetPlayerStatsValue(PlayerProfile::PlayerStatsTypes::GamesWon),
                    IsWinningRank(rank));
        Expect(!Connection().GetIsPlayerReConnectingPrefs(), "the finished match would be resumed");
        // Whoever is still away has to find the result in a room that the others have left.
        Tap("Home");
    }

    void CompareWithHost(const Friend& person) {
        const Friend& host = _friends.front();
        const std::string who = "device " + std::to_string(person.device);
        Expect(person.board == host.board,
               fmt::format("{} ends with the board {} and the host with {}", who, person.board, host.board));
        Expect(Standings(person.ranking) == Standings(host.ranking), who + " ends with another ranking");
    }

    // Team-mates share their place, and each device names its own player first when a leaver decides it.
    std::vector<std::string> Standings(std::vector<std::string> ranking) const {
        if (options.mode == PlayMode::Team && ranking.size() == 4) {
            std::sort(ranking.begin(), ranking.begin() + 2);
            std::sort(ranking.begin() + 2, ranking.end());
        }
        return ranking;
    }

    static constexpr double kPopupTime = 0.6;

    std::vector<Friend> _friends;
    std::string _code;
    bool _hasLeavers = false;
    bool _isCalledOff = false;
    std::mt19937_64 _startFaults;
};

}  // namespace

std::unique_ptr<MatchRun> MakeFriendsRun(const Options& options, std::uint64_t seed) {
    return std::make_unique<FriendsRun>(options, seed);
}

}  // namespace sim
