/*
 * Declares a reusable row that shows a player's rank, name, score and reward, and opens that
 * player's profile when pressed.
 */
#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"
#include "inventory/profile/player_data.h"
#include "inventory/profile/portrait.h"

namespace Zuvo::NewLeaderboard {

// One row of an event's board.
class PlayerBar : public Component {
public:
    // Call this before the two background setters for the local player: while canSetBg is true, it
    // overwrites what they set.
    void SetPlayerBar(int rank, const PlayerProfile::PlayerData& playerData, const std::string& eventId);
    void SetRankBg(int rank);
    void SetReward(int rank, const std::string& eventId);
    void ShowBar() { GetNode().SetActive(true); }
    void HideBar() { GetNode().SetActive(false); }
    void OnPlayerProfileButtonClick();
    void SetEventScoreImage(Sprite sprite);
    void SetBackGroundForLocalPlayer(Sprite sprite);
    void SetBackGroundScoreForLocalPlayer(Sprite sprite);

    PlayerProfile::Portrait portrait;
    Ref<Image> _backgroundImage, _backgroundScoreImage, _eventScoreImage, _rewardImage;
    // The badge of the top three.
    Ref<Image> _rankBase;
    Ref<Text> _playerNameText, _statisticValueText, _playerRankText, _rewardQuantity;
    // Active only when the rank earns a reward in the event.
    Ref<Node> _rewardBase;
    // The look that a row returns to after it has shown the local player.
    Sprite defaultBGSprite, defaultScoreBGSprite;
    // Whether every fill restores those two.
    bool canSetBg = true;

private:
    // The player of the latest fill, for the profile button.
    PlayerProfile::PlayerData _playerData;
};

}  // namespace Zuvo::NewLeaderboard
