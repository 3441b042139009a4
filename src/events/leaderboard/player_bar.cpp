/*
 * Fills a board row from a player's record, a rank and an event id. The caller decides the rank,
 * while the score's statistic, the sprites and the reward are looked up through the leaderboard
 * handler. Because rows are reused for other players, a fill also resets the backgrounds when
 * canSetBg allows it, and a highlight has to be applied afterwards.
 */
#include "events/leaderboard/player_bar.h"

#include "core/lookup.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "inventory/profile/mini_player_profile_view.h"

namespace Zuvo::NewLeaderboard {

void PlayerBar::SetPlayerBar(int rank, const PlayerProfile::PlayerData& playerData,
                             const std::string& eventId) {
    // Kept as a copy for the profile button, which is pressed long after the caller's list may
    // have been rebuilt.
    _playerData = playerData;
    if (canSetBg) {
        _backgroundImage->SetSprite(defaultBGSprite);
        _backgroundScoreImage->SetSprite(defaultScoreBGSprite);
    }
    portrait.Show(playerData);
    _playerRankText->SetNumber(rank);
    _playerNameText->SetPlainText(playerData.playerName);
    // The event decides which of the player's statistics is the score. The id must be a listed
    // one, as RequireEvent throws otherwise.
    const int score = playerData.GetLeaderBoardStatsById(Leaderboards().RequireEvent(eventId).statisticName);
    _statisticValueText->SetText(Utility::GetScoreInFormat(score));
    SetEventScoreImage(Leaderboards().leaderBoardEventSO.GetEventScoreSpriteByEventID(eventId));
    SetRankBg(rank);
    SetReward(rank, eventId);
}

void PlayerBar::SetRankBg(int rank) {
    _rankBase->SetSprite(Leaderboards().leaderBoardEventSO.GetRankSprite(rank));
}

void PlayerBar::SetReward(int rank, const std::string& eventId) {
    const RewardDetails* reward = Leaderboards().leaderBoardRewardDataSO.GetRewards(rank, eventId);
    // Switched both ways, since a row that showed a rewarded rank may be refilled for one without
    // a reward.
    _rewardBase->SetActive(reward != nullptr);
    if (reward) {
        _rewardImage->SetSprite(reward->RewardImage);
        _rewardQuantity->SetNumber(reward->RewardQuantity);
    }
}

void PlayerBar::OnPlayerProfileButtonClick() {
    InScene<PlayerProfile::MiniPlayerProfileView>().ShowView(_playerData);
}

void PlayerBar::SetEventScoreImage(Sprite sprite) {
    _eventScoreImage->SetSprite(sprite);
}

void PlayerBar::SetBackGroundForLocalPlayer(Sprite sprite) {
    _backgroundImage->SetSprite(sprite);
}

void PlayerBar::SetBackGroundScoreForLocalPlayer(Sprite sprite) {
    _backgroundScoreImage->SetSprite(sprite);
}

}  // namespace Zuvo::NewLeaderboard
