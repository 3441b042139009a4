/*
 * Plays one public or team match from the home screen to the result, and then checks that the
 * device's accounts add up. The coins, gems and empty chest slots are noted before the search, and
 * the taps on undo are counted during play, so that the final balance can be worked out
 * independently of the app. With faults on, each moment of thought may also bring a network cut, a
 * kill and relaunch, a pause or stray taps. A kill during the search can lead back to the home
 * screen, and then the search starts again.
 */
#include "core/enum_name.h"
#include "core/shell/back_handler.h"
#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/lookup.h"
#include "match/results/game_over_handler.h"
#include "match/seats/base_player_manager.h"
#include "online/connection/connection_manager.h"
#include "screens/loading/loading_manager.h"
#include "sim/match_run.h"

namespace sim {
namespace {

using namespace Zuvo;
using namespace Zuvo::Dadova;
using PlayerProfile::PlayerStatsTypes;

// With --faults, for each moment of thought. The search is short, so faults come thicker there.
constexpr double kKillChance = 0.002, kCutChance = 0.002, kDozeChance = 0.004, kSearchFactor = 12;
// The stray tap chance also decides how often TakeOver is tapped when it is on offer.
constexpr double kUndoChance = 0.02, kStrayTapChance = 0.05;
// Within what a room waits for an absent player.
constexpr double kLongestAbsence = 25;
// The app keeps running and connected during a doze; only the taps stop.
constexpr double kLongestDoze = 30;

// A public or team match: one person against bots.
class PublicRun : public MatchRun {
public:
    using MatchRun::MatchRun;

    void Play() override {
        SkipFirstRun();
        WaitForScene(Constants::HOME_SCENE);
        // Read before the first search, because CheckAccounts takes the entry fee off these
        // values. It takes off one fee however many searches were needed.
        _coins = Wallet().GetRewardValue(kCoin);
        _gems = Wallet().GetRewardValue(kGem);
        _emptySlots = InHome<ChestSystem::ChestSystemManager>().GetEmptySlotsCount();
        while (!Search()) {
        }
        // Taken once the match is found and compared after the result, so that kills and network
        // cuts in between must leave the opponents as they were.
        const std::string opponents = StoredOpponents();
        while (!IsResultShown()) {
            TapAnOffer();
            Think();
            // The result may have appeared during the thought, and no fault should start after
            // that.
            if (options.faults && !IsResultShown())
                MakeTrouble();
        }
        Expect(StoredOpponents() == opponents, "the opponents changed");
        CheckAccounts();
    }

private:
    // False when a kill ended the search before the first turn.
    bool Search() {
        WaitForScene(Constants::HOME_SCENE);
        ClosePopups();
        // A team match has a fixed number of seats, so its path has no step for choosing the
        // players.
        Tap(options.mode == PlayMode::Team ? "Modes/TeamUp" : "Menu/Play");
        if (options.mode != PlayMode::Team)
            Tap("Players/" + std::to_string(SeatCount(options.mode)));
        Tap(std::string("Rules/") + NameOf(options.variant));
        // The fraction is cut off, so 3.7 gives three taps and anything below 1 gives none.
        for (int step = Between(0, 4); step > 0; --step)
            Tap("Plus");
        Tap("Start");
        WaitForScene(Constants::FAKEGAMEPLAY_SCENE);
        // The search is over once IsResuming() holds. Being on the home scene before that means
        // that a relaunch lost the search, and Play tries again.
        while (!Connection().IsResuming()) {
            if (game.GetScene() == Constants::HOME_SCENE)
                return false;
            // With the factor of 12, the chance of a cut rises from 0.002 to 0.024 for each
            // thought, and so does the chance of a kill when there was no cut.
            if (options.faults)
                Interrupt(kSearchFactor);
            Think();
        }
        return true;
    }

    void MakeTrouble() {
        Interrupt(1);
        if (Chance(kDozeChance))
            WaitUnlessOver(Between(0, kLongestDoze));
        // The interruption or the doze may have ended the match or left another scene, where the
        // taps below have no target.
        if (game.GetScene() != Constants::FAKEGAMEPLAY_SCENE || IsResultShown())
            return;
        if (Chance(kStrayTapChance)) {
            // The popups are closed straight away, so that whatever a stray tap opened does not
            // stay over the board.
            TapAtRandom();
            ClosePopups();
        }
        // Checked first and tapped directly, because the inherited Tap would wait for the button.
        // Every counted tap raises the expected cost: two undos cost 2 + 4 = 6 gems.
        if (Chance(kUndoChance) && IsTappable("Reroll")) {
            game.Tap("Reroll");
            ++_undos;
        }
        if (Chance(kStrayTapChance) && IsTappable("TakeOver"))
            game.Tap("TakeOver");
    }

    // At most one of the two happens in a call, as the kill is drawn only when there was no cut.
    void Interrupt(double factor) {
        if (Chance(kCutChance * factor)) {
            game.SetNetwork(false);
            game.Wait(Between(0, kLongestAbsence));
            game.SetNetwork(true);
        } else if (Chance(kKillChance * factor)) {
            // The order matters. Kill() notes the match while it still runs, and Attach() needs
            // the app that Start() launches. It comes before the first step, so that the resume it
            // checks cannot pass unheard.
            Kill();
            game.Skip(Between(0, kLongestAbsence));
            game.Start();
            Attach();
            game.Step();
            WaitUntil([] { return InLoading<LoadingManager>().IsDone(); }, "the launch");
        }
    }

    void WaitUnlessOver(double seconds) {
        game.WaitUntil([this] { return IsResultShown(); }, seconds);
    }

    void ClosePopups() {
        // The result stays open, because the loop in Play ends on seeing it.
        if (!IsResultShown())
            InScene<BackHandler>().CloseAll();
    }

    std::string StoredOpponents() const {
        return std::get<std::string>(*game.Get(Constants::USER_DATAS_KEY));
    }

    void CheckAccounts() {
        const GameData& settings = MatchSettings();
        Expect(settings.playMode == options.mode && settings.gameMode == options.variant,
               "the match is not the one chosen");
        Expect(trace.GetRanking() == SeatList().GetWinningRank(), "the result is not the match's ranking");
        const int rank = SeatList().GetPlayerRank(SeatList().GetLocalPlayerId()->stringId);
        // The prize is counted in entry fees. With 1000 coins at first, a fee of 100 and a prize
        // of 2 fees, the wallet must hold 1000 - 100 + 200 = 1100, while the earnings must show
        // the full 200.
        const int prize = settings.entryFee * PrizeInFees(rank);
        const int wins = IsWinningRank(rank);
        const auto& profile = InHome<PlayerProfile::PlayerProfileManager>();
        ExpectCount("coins", Wallet().GetRewardValue(kCoin), _coins - settings.entryFee + prize);
        ExpectCount("gems", Wallet().GetRewardValue(kGem), _gems - CostOfUndos(_undos));
        ExpectCount("empty chest slots", InHome<ChestSystem::ChestSystemManager>().GetEmptySlotsCount(),
                    _emptySlots - wins);
        // The device is new to this run, so its totals cover this match alone: one game played,
        // with wins and streak both 0 or 1.
        ExpectCount("games played", profile.GetPlayerStatsValue(PlayerStatsTypes::TotalGamesPlayed), 1);
        ExpectCount("games won", profile.GetPlayerStatsValue(PlayerStatsTypes::GamesWon), wins);
        ExpectCount("win streak", profile.GetPlayerStatsValue(PlayerStatsTypes::WinStreak), wins);
        ExpectCount("earnings", profile.GetPlayerStatsValue(PlayerStatsTypes::TotalEarnings), prize);
        Expect(!Connection().GetIsPlayerReConnectingPrefs(), "the finished match would be resumed");
    }

    // These live in the run and not in the app, so a kill does not reset them.
    int _coins = 0;
    int _gems = 0;
    int _emptySlots = 0;
    int _undos = 0;
};

}  // namespace

std::unique_ptr<MatchRun> MakePublicRun(const Options& options, std::uint64_t seed) {
    // Refused before the run, and with it the driver, is constructed.
    if (options.mode == PlayMode::ThreePlayer)
        throw std::invalid_argument("Public matches are for two, four or a team");
    return std::make_unique<PublicRun>(options, seed);
}

}  // namespace sim
