/*
 * Turns the toggles and buttons of a friends match into a play mode and a room that is hosted or
 * joined. Both ways first drop the present connection and then connect again through
 * ConnectAfresh. Joining goes straight to the handler, while hosting passes through OfferFee and
 * reaches the handler only in OnCurrencyAnimationComplete.
 */
#include "online/set_up/play_with_friends_view.h"

#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "online/matchmaking/friends_match_making_handler.h"
#include "screens/common/open_view.h"
#include "screens/common/toast_massage_view.h"

namespace Zuvo::Dadova {

void PlayWithFriendsView::ShowView() {
    UseHandler(InHome<FriendsMatchMakingHandler>());
    SetDefaultData();
    BaseView::ShowView();
    ShowCoinsAlone();
}

void PlayWithFriendsView::HideView() {
    ShowAllCounters();
    BaseView::HideView();
}

void PlayWithFriendsView::SetDefaultData() {
    _twoPlayerToggle->SetOn(true);
    _teamUpToggle->SetOn(false);
    MatchSetUpView::SetDefaultData({.isFriendlyMatch = true});
}

void PlayWithFriendsView::OnCountChosen() {
    PlayClick();
    // Teams need four players, so any smaller count clears the team toggle.
    if (!_fourPlayerToggle->IsOn())
        _teamUpToggle->SetOn(false);
    SetPlayerMode();
    OnPrizePoolValueChange();
}

void PlayWithFriendsView::OnTeamUpButtonClick() {
    // Four players must be set before OnCountChosen runs, because its check would otherwise switch
    // the team toggle off again.
    if (_teamUpToggle->IsOn())
        _fourPlayerToggle->SetOn(true);
    OnCountChosen();
}

void PlayWithFriendsView::SetModeData() {
    MatchSetUpView::SetModeData();
    SetPlayerMode();
    // Has to follow SetPlayerMode, which knows only the three counts and would overwrite Team with
    // FourPlayer.
    if (_teamUpToggle->IsOn())
        _gameData.playMode = PlayMode::Team;
}

void PlayWithFriendsView::SetPlayerMode() {
    _gameData.playMode = _fourPlayerToggle->IsOn()    ? PlayMode::FourPlayer
                         : _threePlayerToggle->IsOn() ? PlayMode::ThreePlayer
                                                      : PlayMode::TwoPlayer;
}

void PlayWithFriendsView::OnHostButtonClick() {
    if (RefuseUnaffordableFee())
        return;
    ConnectAfresh([this] { OfferFee(*_createButton); });
}

void PlayWithFriendsView::OnJoinRoomButtonClick() {
    ConnectAfresh([this] { matchMakingHandler->JoinRoom(_roomNameInputField->GetText()); });
}

void PlayWithFriendsView::ConnectAfresh(Action action) {
    PlayClick();
    Rooms().Disconnect();
    StartTask(ConnectBeforeStartingGame(std::move(action)));
}

void PlayWithFriendsView::OnHostingFailed() {
    // OfferFee disabled the button, so it is enabled here before its look is matched to the fee
    // again.
    _createButton->SetInteractable(true);
    RefreshFeeButton();
}

void PlayWithFriendsView::OnConnectFailed() {
    InScene<ToastMassageView>().ShowViewWithoutLocalize("Connection Error Try Again");
}

void PlayWithFriendsView::OnCurrencyAnimationComplete() {
    // The connection may have dropped while the coins were flying, so it is checked once more
    // before hosting.
    if (Rooms().IsConnectedAndReady())
        return void(matchMakingHandler->HostRoom(_gameData));
    _createButton->SetInteractable(true);
    RefreshFeeButton();
    OnConnectFailed();
}

}  // namespace Zuvo::Dadova
