/*
 * Shows the lobby's fixed details once, then redraws its seats each time SetPlayers is called. The
 * popup decides nothing about starting: the caller passes in whether Start is allowed, and a press
 * goes on to the match manager. Closing leaves the room and returns to the home scene.
 */
#include "online/lobby/play_with_friends_match_making_popup.h"

#include "core/enum_name.h"
#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "inventory/profile/player_data.h"
#include "online/connection/connection_manager.h"
#include "online/friends/multi_player_manager.h"
#include "online/notices.h"

namespace Zuvo::Dadova {

void PlayWithFriendsMatchMakingPopup::ShowView(const GameData& gameData, const std::string& code) {
    roomCode = code;
    _roomNameText->SetPlainText(code);
    _gameData = gameData;
    SetPopUp();
    ShowView();
}

// Reads the stored game data, so that must be set first, as ShowView does.
void PlayWithFriendsMatchMakingPopup::SetPopUp() {
    _localize->SetTerm(NameOf(_gameData.gameMode));
    entryFeeText->SetNumber(_gameData.entryFee);
    greySclaeObject->SetActive(_gameData.playMode == PlayMode::ThreePlayer);
    for (int seat = 0; seat < std::ssize(playerProfileViewList); ++seat)
        playerProfileViewList[seat]->SetActive(seat < SeatCount(_gameData.playMode));
    // Starts with each seat waiting and Start disabled, until the first real list arrives.
    SetPlayers({}, false);
}

// A player's place in the list is the seat. Every seat is redrawn, so one who left turns back into
// a waiting seat, and players beyond the last seat are ignored.
void PlayWithFriendsMatchMakingPopup::SetPlayers(const std::vector<PlayerProfile::PlayerData>& players,
                                                 bool canStart) {
    for (std::size_t seat = 0; seat < playerProfileList.size(); ++seat) {
        findingPlayerAnimations[seat]->SetActive(seat >= players.size());
        if (seat < players.size())
            playerProfileList[seat].Show(players[seat]);
        else
            playerProfileList[seat].playerNameText->SetTerm("Waiting...");
    }
    _startButton->SetInteractable(canStart);
    // Matters when Start is not allowed: a full lobby then waits for the host, a partly filled one
    // for friends.
    const bool isFull = std::ssize(players) == SeatCount(_gameData.playMode);
    statusText->SetTerm(canStart ? "Lobby ready"
                        : isFull ? "Lobby waits for host"
                                 : "Lobby waits for friends");
}

// A later SetPlayers call overwrites both the button and the status.
void PlayWithFriendsMatchMakingPopup::ShowStarting() {
    _startButton->SetInteractable(false);
    statusText->SetTerm("Lobby starting");
}

void PlayWithFriendsMatchMakingPopup::OnStartButtonClick() {
    InScene<MultiPlayerManager>().StartFriendsGame();
}

void PlayWithFriendsMatchMakingPopup::OnCloseButtonClick() {
    Connection().LeaveRoom();
    Rooms().Disconnect();
    BaseView::OnCloseButtonClick();
    InHome<SceneHandler>().LoadSceneAsync(Constants::HOME_SCENE);
}

}  // namespace Zuvo::Dadova
