#include "screens/tutorials/game_play_tutorial_step.h"

#include "core/event_manager.h"
#include "core/json/json.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/player_manager.h"
#include "match/turns/game_manager.h"
#include "screens/tutorials/game_play_tutorial_view.h"

namespace Zuvo::Dadova {

Task GamePlayTutorialStep::WaitAndStartStep(Action action) {
    if (resetScene) {
        co_await RealSeconds(waitAndInitBoard);
        ResetScene();
    }
    co_await RealSeconds(waitForStartStep);
    tutorialData.OnPerformAction = Bind(*this, &GamePlayTutorialStep::EndStep);
    onStepCompleteAction = std::move(action);
    InScene<GamePlayTutorialView>().ShowInfoView(tutorialData);
    co_await RealSeconds(tutorialData.waitTimeAfterInfo);
    _isOpen = true;
    InScene<GamePlayTutorialView>().SetView(tutorialData);
}

void GamePlayTutorialStep::ResetScene() {
    auto& seats = InScene<PlayerManager>();
    // The seats of a cleared board have flown off it, and nothing refers to them any more. Pawns that
    // stay on the board keep still: the position continues the one on screen.
    const bool afresh = seats.GetPlayerList().empty();
    if (afresh) {
        for (const auto& seat : FindObjectsFromLibrary<BasePlayer>().ToVector())
            Destroy(seat.Get());
    }
    const auto gamePlayData = Utility::DeserializeObject<GamePlayData>(gamePlayDataJson);
    Wallet().gamePlayData = gamePlayData;
    InHome<GameManager>().LoadTutorialGame({gamePlayData.gameData.gameMode, gamePlayData.gameData.playMode},
                                           {gamePlayData.PlayerIds, gamePlayData.userNames.value()});
    if (afresh)
        seats.SetPawnInAnimation();
}

void GamePlayTutorialStep::EndStep() {
    if (!std::exchange(_isOpen, false))
        return;
    InScene<GamePlayTutorialView>().CloseAllInfoView();
    if (clearBoardOnStepOver)
        StartTask(WaitAndClearBoard());
    else
        BaseTutorialStep::EndStep();
}

Task GamePlayTutorialStep::WaitAndClearBoard() {
    co_await RealSeconds(waitAndClearBoard);
    ClearBoard();
    BaseTutorialStep::EndStep();
}

void GamePlayTutorialStep::ClearBoard() {
    auto& seats = InScene<PlayerManager>();
    // A move that is still under way must not report to seats that are gone.
    seats.Halt();
    EventManager::RaiseOnClearPawnTransform();
    for (const auto& choices : FindObjectsFromLibrary<MovementChoicePanelHandler>())
        choices->HidePanel();
    seats.SetPawnOutAnimation();
    seats.GetPlayerList().clear();
}

}  // namespace Zuvo::Dadova
