/*
 * Looks up what a rank earns by entry fee and play mode, and draws the winner's chest by weight.
 * The table comes from the tuning file at construction, and Init replaces it whole from JSON. Init
 * leaves betDataString as it was; GetJson brings that text back in line with the table.
 */
#include "match/results/winning_reward_handler.h"

#include <algorithm>

#include "core/json/json.h"
#include "core/tuning.h"
#include "match/results/probability_calculator.h"

namespace Zuvo::Dadova {

// The pointer leads into this row, so it holds only until the table is replaced. A mode without a
// list gives null.
const std::vector<int>* EntryFeeReward::GetPlayerRewardList(PlayMode playMode) const {
    switch (playMode) {
        case PlayMode::TwoPlayer:
            return &twoPlayerRewards;
        case PlayMode::ThreePlayer:
            return &threePlayerRewards;
        case PlayMode::FourPlayer:
            return &fourPlayerRewards;
        case PlayMode::Team:
            return &teamPlayerRewards;
        default:
            return nullptr;
    }
}

// Reward lists are not checked for length: a rank beyond the end of one is paid 0 by
// GetWinningBetAmount.
std::string WinningRewardData::FindFault() const {
    if (entryFeeRewardList.empty() || chestProbabilityDatas.empty())
        return "the table needs at least one fee and one chest";
    if (std::ranges::any_of(entryFeeRewardList, [](const auto& row) { return row.entryfee <= 0; }))
        return "an entry fee must be above 0";
    return {};
}

WinningRewardHandler::WinningRewardHandler()
    : winningRewardData(LoadTuning<WinningRewardData>("winnings.json")) {
    GetJson();
}

void WinningRewardHandler::Init(const std::string& winningRewards) {
    winningRewardData = Utility::DeserializeObject<WinningRewardData>(winningRewards);
}

std::vector<int> WinningRewardHandler::GetEntryAmountList() const {
    std::vector<int> fees;
    for (const EntryFeeReward& row : winningRewardData.entryFeeRewardList)
        fees.push_back(row.entryfee);
    return fees;
}

int WinningRewardHandler::GetWinningBetAmount(const GameData& gameData, int playerRank) const {
    const auto& rows = winningRewardData.entryFeeRewardList;
    const auto row = std::ranges::find(rows, gameData.entryFee, &EntryFeeReward::entryfee);
    const std::vector<int>* prizes =
        row == rows.end() ? nullptr : row->GetPlayerRewardList(gameData.playMode);
    // Ranks count from 0: with prizes {300, 100} rank 1 earns 100 and rank 2 earns 0.
    return prizes && playerRank >= 0 && playerRank < std::ssize(*prizes) ? (*prizes)[playerRank] : 0;
}

// The weights keep the table's order, so the drawn index is also the chest's row. The table must
// hold at least one chest.
ChestType WinningRewardHandler::GetChest() const {
    const auto& chests = winningRewardData.chestProbabilityDatas;
    std::vector<int> weights;
    for (const ChestProbabilityData& chest : chests)
        weights.push_back(chest.probability);
    return chests[ProbabilityCalculator::Calculate(weights)].chestType;
}

void WinningRewardHandler::GetJson() {
    betDataString = Utility::SerializeObject(winningRewardData);
}

}  // namespace Zuvo::Dadova
