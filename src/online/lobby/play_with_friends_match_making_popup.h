#pragma once

#include "core/records/game_data.h"
#include "core/shell/base_view.h"
#include "screens/match/player_image_and_text.h"

namespace Zuvo::Dadova {

// The lobby of a match with friends: the room code, who has come, and the host's Start.
class PlayWithFriendsMatchMakingPopup : public BaseView {
public:
    std::string roomCode;
    // One of each for every seat.
    std::vector<PlayerImageAndText> playerProfileList;
    std::vector<Ref<Node>> playerProfileViewList;
    std::vector<Ref<Node>> findingPlayerAnimations;
    // Stands in for the fourth seat of a three-player room.
    Ref<Node> greySclaeObject;
    Ref<Text> _localize;
    Ref<Text> _roomNameText;
    Ref<Text> entryFeeText;
    Ref<Text> statusText;
    Ref<Button> _startButton;

    using BaseView::ShowView;
    void ShowView(const GameData& gameData, const std::string& code);
    void SetPopUp();
    void SetPlayers(const std::vector<PlayerProfile::PlayerData>& players, bool canStart);
    // While the seats come to the board.
    void ShowStarting();
    void OnStartButtonClick();
    void OnCloseButtonClick() override;
    void OnBack() override { OnCloseButtonClick(); }

private:
    GameData _gameData;
};

}  // namespace Zuvo::Dadova
