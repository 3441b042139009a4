#pragma once

#include <string>
#include <vector>

#include "core/records/game_data.h"
#include "inventory/chests/chest_type.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The coins that each rank earns for one entry fee.
struct EntryFeeReward {
    int entryfee = 0;
    std::vector<int> twoPlayerRewards;
    std::vector<int> threePlayerRewards;
    std::vector<int> fourPlayerRewards;
    std::vector<int> teamPlayerRewards;

    const std::vector<int>* GetPlayerRewardList(PlayMode playMode) const;
};
BOOST_DESCRIBE_STRUCT(EntryFeeReward, (),
                      (entryfee, twoPlayerRewards, threePlayerRewards, fourPlayerRewards, teamPlayerRewards))

struct ChestProbabilityData {
    ChestType chestType = ChestType::None;
    int probability = 0;  // a weight
};
BOOST_DESCRIBE_STRUCT(ChestProbabilityData, (), (chestType, probability))

struct WinningRewardData {
    std::vector<EntryFeeReward> entryFeeRewardList;
    std::vector<ChestProbabilityData> chestProbabilityDatas;

    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(WinningRewardData, (), (entryFeeRewardList, chestProbabilityDatas))

// The winnings table, in the "Home" library.
class WinningRewardHandler : public CustomBehaviour {
public:
    // Starts with the table of data/winnings.json.
    WinningRewardHandler();

    std::string betDataString;
    WinningRewardData winningRewardData;

    void Init(const std::string& winningRewards);
    std::vector<int> GetEntryAmountList() const;
    // 0 for a fee, mode or rank that the table does not pay.
    int GetWinningBetAmount(const GameData& gameData, int playerRank) const;
    // Draws the winner's chest.
    ChestType GetChest() const;

    void GetJson();
    void SetJson() { Init(betDataString); }
};

}  // namespace Zuvo::Dadova
