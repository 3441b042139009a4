/*
 * Leads a public match from its set-up to the search for opponents. A tap on start checks the fee,
 * connects and offers the fee; the end of the coin animation loads the gameplay scene, and
 * OnSceneLoaded opens the popup there and joins a room. The subclasses differ in how the play mode
 * is chosen.
 */
#include "online/set_up/public_match_views.h"

#include "core/shell/scene_handler.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "online/connection/connection_views.h"
#include "online/lobby/two_and_four_player_matchmaking_popup.h"
#include "online/matchmaking/fake_match_making_handler.h"
#include "screens/common/open_view.h"

namespace Zuvo::Dadova {

void PublicMatchView::ShowView() {
    UseHandler(InHome<FakeMatchMakingHandler>());
    BaseView::ShowView();
    ShowCoinsAlone();
    SetDefaultData();
}

void PublicMatchView::HideView() {
    ShowAllCounters();
    BaseView::HideView();
}

void PublicMatchView::OnStartButtonClick() {
    if (RefuseUnaffordableFee())
        return;
    StartTask(ConnectBeforeStartingGame([this] {
        PlayClick();
        OfferFee(*_startButton);
    }));
}

void PublicMatchView::OnConnectFailed() {
    InScene<NoInternetView>().ShowView();
}

void PublicMatchView::OnCurrencyAnimationComplete() {
    // std::bind_front stores its own copies of the game data and the handler reference, so the
    // callback needs nothing from this view when the scene has loaded.
    InHome<SceneHandler>().LoadSceneAsync(Constants::FAKEGAMEPLAY_SCENE,
                                          std::bind_front(OnSceneLoaded, _gameData, matchMakingHandler));
}

void PublicMatchView::OnSceneLoaded(const GameData& gameData, const Ref<BaseMatchMakingHandler>& handler) {
    InScene<TwoAndFourPlayerMatchmakingPopup>().ShowView(gameData);
    handler->JoinRoom(gameData);
}

void TwoFourPlayerView::OnTwoPlayerButtonClick() {
    // The mode comes first, since the prize pool is the fee times the seats of that mode.
    SetPlayerMode();
    OnPrizePoolValueChange();
    PlayClick();
}

void TwoFourPlayerView::SetModeData() {
    MatchSetUpView::SetModeData();
    SetPlayerMode();
}

void TwoFourPlayerView::SetPlayerMode() {
    // Whenever the four-player toggle is off, the mode is TwoPlayer, whatever the other toggle
    // shows.
    _gameData.playMode = _fourPlayerToggle->IsOn() ? PlayMode::FourPlayer : PlayMode::TwoPlayer;
}

void TeamUpView::OnHostButtonClick() {
    PlayClick();
    if (CanAffordFee())
        SetModeData();
}

void TeamUpView::OnJoinRoomButtonClick() {
    PlayClick();
    SetModeData();
    StartTask(ConnectBeforeStartingGame(
        [this] { matchMakingHandler->JoinRoom(_roomNameInputField ? _roomNameInputField->GetText() : ""); }));
}

}  // namespace Zuvo::Dadova
