/*
 * Creates the seats of a match played on one device and stores its progress. Init builds the seats
 * on the first call and reuses them later, and it keeps the user names that SaveGamePlayData adds
 * to each record. Resetting removes the stored record and also forgets the resumed match.
 */
#include "match/seats/player_manager.h"

#include "core/records/game_play_data.h"
#include "core/wallet/data_manager.h"
#include "match/lookup.h"
#include "match/seats/base_player.h"

namespace Zuvo::Dadova {

void PlayerManager::Init(const std::vector<std::string>& playerids,
                         const std::vector<std::string>& userNames) {
    _userNames = userNames;
    if (const GamePlayData* saved = ResumedMatch())
        winningRank = saved->winningRankList;
    // Existing seats are kept on a later call, and playerids is not looked at then.
    if (playerList.empty())
        CreateSeats(playerids);
    // Each seat's place on the screen is counted from the first seat's colour, so the list must
    // not be empty. The names need one entry per seat, as at() throws on a shorter list.
    const std::string first = playerList.front()->GetColorId().stringId;
    for (int i = 0; i < std::ssize(playerList); ++i) {
        BasePlayer& seat = *playerList[i];
        seat.Init(QuarterTurns(first, seat.GetColorId().stringId), _userNames.at(i), GetSpriteSO(), i,
                  nullptr);
    }
}

void PlayerManager::CreateSeats(const std::vector<std::string>& playerids) {
    for (const std::string& color : playerids) {
        BasePlayer& seat = Instantiate(basePlayerTemplate, GetNode());
        seat.SetId(playerIdList.at(ColorIndex(color)));
        seat.GetNode().SetName(color);
        playerList.push_back(seat);
    }
}

std::optional<ComponentId> PlayerManager::GetLocalPlayerId() const {
    const IPlayer* active = GetActivePlayer();
    return active ? std::optional(active->GetColorId()) : std::nullopt;
}

void PlayerManager::SaveGamePlayData(int usedRoll) {
    // When no record can be built, nothing is written and the stored one stays.
    if (std::optional<GamePlayData> record = BuildGamePlayData(usedRoll)) {
        record->userNames = _userNames;
        Wallet().SetGamePlayDataPrefs(record);
    }
}

void PlayerManager::OnQuitGame() {
    SaveGamePlayData(kNoRoll);
    Halt();
}

void PlayerManager::ResetGamePlayData() {
    Wallet().SetGamePlayDataPrefs(std::nullopt);
    ForgetResumedMatch();
}

void PlayerManager::SetPawnInAnimation() {
    for (BasePlayer* seat : GetSeats())
        seat->PawnInAnimation();
}

void PlayerManager::SetPawnOutAnimation() {
    for (BasePlayer* seat : GetSeats())
        seat->PawnOutAnimation();
}

}  // namespace Zuvo::Dadova
