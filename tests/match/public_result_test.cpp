/*
 * Checks what a finished or abandoned public match gives the player: coins, experience, chests,
 * statistics and the choices that follow. Most matches here start one step from the end, and
 * Finish plays the last roll. Amounts are measured against a purse of 2500, from which a match
 * takes its fee of 100. Some tests kill or leave the game right after the win, because payment
 * must neither wait for the popup nor happen twice.
 */
#include <gmock/gmock.h>

#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/profile/player_profile_manager.h"
#include "match/results/winning_reward_handler.h"
#include "match/seats/base_player_manager.h"
#include "public_match_test.h"

namespace Zuvo::Dadova {
namespace {

using PlayerProfile::PlayerStatsTypes;

// A move of one finishes the seat, as 71 is the end of the route and the other three pawns are
// there.
const std::vector<int> kOneStepFromHome{70, 71, 71, 71};
// A seat that has finished is recorded with 72 for each pawn, and its colour goes into
// winningRankList too.
const std::vector<int> kFinished{72, 72, 72, 72};

class PublicResultTest : public PublicMatchTest {
protected:
    void Finish() { Play("roll 1 2; move 0 1"); }
    void WinADuel() {
        StartAt(SavedMatch({{"Red", kOneStepFromHome}, {"Yellow", {}}}));
        Finish();
    }
    ChestSystem::ChestSystemManager& Chests() { return InHome<ChestSystem::ChestSystemManager>(); }
    void SetStreak(int wins) {
        InHome<PlayerProfile::PlayerProfileManager>().SetValueInPlayerStats(PlayerStatsTypes::WinStreak,
                                                                            wins);
    }
};

TEST_F(PublicResultTest, AWinPaysOnceEvenAcrossAKill) {
    WinADuel();
    Restart();
    WaitForText("You win!");
    EXPECT_THAT(TextsIn("Prize/Coins"), testing::ElementsAre("Your prize", "200"));
    // 2500 - 100 for the fee + 200 for the prize = 2600. The kill came before the popup, so the
    // result is shown after the restart without a second payment.
    EXPECT_EQ(Coins(), kStartCoins + kFee);
    EXPECT_EQ(Wallet().GetRewardValue(kXp), 10 + 50);
    EXPECT_EQ(Statistic(PlayerStatsTypes::TwoPlayerWins), 1);
    EXPECT_EQ(Chests().GetEmptySlotsCount(), 2);

    Tap("Choices/Home");
    WaitForScene(Constants::HOME_SCENE);
    Restart();
    EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
    EXPECT_EQ(Coins(), kStartCoins + kFee);
}

TEST_F(PublicResultTest, SecondOfFourIsPaidAtOnceAndMayLeave) {
    GamePlayData match =
        SavedMatch({{"Red", kOneStepFromHome}, {"Green", kFinished}, {"Yellow", {}}, {"Blue", {}}});
    // The list has to be filled before StartAt, which reads it to set Green's flags.
    match.winningRankList = {"Green"};
    SetStreak(3);
    StartAt(match);
    Finish();
    // Second of four gets the fee of 100 back, so the purse is at 2500 again, but the streak is
    // broken and no chest is given.
    EXPECT_EQ(Coins(), kStartCoins);
    RestartAndRejoin();
    LeaveByTheMenu();
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(Statistic(PlayerStatsTypes::WinStreak), 0);
    EXPECT_EQ(Chests().GetEmptySlotsCount(), 3);
}

TEST_F(PublicResultTest, ATeamWinIsPaidEvenToSomeoneWhoLeavesBeforeItsPopup) {
    GamePlayData match =
        SavedMatch({{"Red", kOneStepFromHome}, {"Green", {}}, {"Yellow", kFinished}, {"Blue", {}}},
                   GameMode::Classic, true);
    match.winningRankList = {"Yellow"};
    StartAt(match);
    Finish();
    game.Back();
    // The player is gone before the popup can come, so the prize has to be paid by the win itself.
    Tap("Yes", 0.9);
    WaitForScene(Constants::HOME_SCENE);
    EXPECT_EQ(Coins(), kStartCoins + kFee);
    EXPECT_EQ(Statistic(PlayerStatsTypes::TeamWins), 1);
    EXPECT_EQ(Statistic(PlayerStatsTypes::WinStreak), 1);
}

TEST_F(PublicResultTest, AChestThatFindsNoSlotIsOfferedOne) {
    while (Chests().GetEmptySlotsCount() > 0)
        Chests().AddChestToEmptySlot(ChestType::Common);
    WinADuel();
    WaitFor("SlotOffer");
    game.Back();
    Tap("Choices/Home");
}

TEST_F(PublicResultTest, OnlyAMatchThatBeganCanBeLost) {
    SetStreak(3);
    Search(PlayMode::FourPlayer);
    // Leaving during the search costs neither the fee nor the streak. The second search waits for
    // play, after which leaving counts as a loss.
    game.Wait(1.5);
    game.Back();
    WaitForScene(Constants::HOME_SCENE);
    EXPECT_EQ(Coins(), kStartCoins);
    EXPECT_EQ(Statistic(PlayerStatsTypes::WinStreak), 3);

    Search(PlayMode::Team);
    WaitForPlay();
    LeaveByTheMenu();
    EXPECT_EQ(Statistic(PlayerStatsTypes::WinStreak), 0);
}

TEST_F(PublicResultTest, ARematchSeatsTheSameOpponentOrFindsThemGone) {
    constexpr int kMostTries = 40;
    int refusals = 0;
    // Whether the opponent stays is left to chance, so the test wins and asks again until an
    // accepted rematch follows a refusal. That takes both branches, and 40 tries without it are a
    // failure.
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Neither a full shelf of chests nor a new level is to get in the way.
        game.Set(ChestSystem::ChestSystemManager::kSlotsKey, std::nullopt);
        Wallet().SetRewardValue(kXp, 0);
        WinADuel();
        const std::string opponent =
            std::ranges::find_if(SeatList().GetUserDatas(), [](const UserData& seat) {
                return seat.playerData.id.empty();
            })->playerData.playerName;
        const int coins = Coins();
        const int played = Statistic(PlayerStatsTypes::TotalGamesPlayed);
        Tap("Rematch");
        game.Wait(2.5);
        if (game.GetScene() == Constants::HOME_SCENE) {
            EXPECT_TRUE(ShowsText("All the players have left."));
            ++refusals;
            Restart();
            continue;
        }
        WaitForPlay();
        EXPECT_EQ(TextOf("Panel2/Player/Name"), opponent);
        EXPECT_EQ(Coins(), coins - kFee);
        RestartAndRejoin();
        EXPECT_EQ(Coins(), coins - kFee);
        EXPECT_EQ(Statistic(PlayerStatsTypes::TotalGamesPlayed), played + 1);
        if (refusals > 0)
            return;
        LeaveByTheMenu();
    }
    FAIL() << "both outcomes should have come up";
}

TEST_F(PublicResultTest, ARematchNeedsTheFee) {
    WinADuel();
    Wallet().SetRewardValue(kCoin, kFee - 1);
    Tap("Rematch");
    WaitForText("Not enough coins");
    EXPECT_EQ(game.GetScene(), Constants::HOME_SCENE);
}

TEST_F(PublicResultTest, TheTablePaysOutThePoolAndDrawsChestsByWeight) {
    const auto& table = InHome<WinningRewardHandler>();
    for (const int fee : table.GetEntryAmountList()) {
        for (const PlayMode mode :
             {PlayMode::TwoPlayer, PlayMode::ThreePlayer, PlayMode::FourPlayer, PlayMode::Team}) {
            int paid = 0;
            // The ranks run past the places of a match, so a payout outside them would break the
            // sum: four players at 100 must share out exactly 400.
            for (int rank = -1; rank <= 4; ++rank)
                paid += table.GetWinningBetAmount({GameMode::Classic, mode, fee}, rank);
            EXPECT_EQ(paid, fee * SeatCount(mode));
        }
    }
    EXPECT_EQ(table.GetWinningBetAmount({GameMode::Classic, PlayMode::TwoPlayer, 101}, 0), 0);

    std::map<ChestType, int> drawn;
    for (int i = 0; i < 10'000; ++i)
        ++drawn[table.GetChest()];
    // The margins are over four standard deviations, about 48 for the common chest and 26 for the
    // epic one, so draws with the right weights rarely fail.
    EXPECT_NEAR(drawn[ChestType::Common], 6500, 200);
    EXPECT_NEAR(drawn[ChestType::Epic], 700, 120);
}

}  // namespace
}  // namespace Zuvo::Dadova
