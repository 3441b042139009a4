#include "screens/tutorials/game_play_tutorial_step.h"

#include "core/event_manager.h"
#include "core/json/json.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "match/lookup.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/player_manager.h"
#include "match/turns/game_manager.h"
#include "screens/tutorials/game_play_tutorial_view.h"

namespace Zuvo::Dadova {
namespace {

// A script lists a seat's pawns in any order. On a board that continues the one on screen, each listed cell
// goes to the pawn that already stands there, so that no pawn is laid anew.
void KeepPawnsInPlace(GamePlayData& data) {
    for (PlayerPawnPositionData& entry : data.playerPawnPositionDataList) {
        const BasePlayer* seat = SeatList().GetPlayerById(entry.playerId);
        if (!seat || seat->GetOwnPawns().size() != entry.pawnPosIndex.size())
            continue;
        const auto& pawns = seat->GetOwnPawns();
        std::vector<int> listed = entry.pawnPosIndex;
        std::vector<bool> bonuses = entry.pawnHomeBonusAdded;
        bonuses.resize(listed.size());
        std::vector<bool> isTaken(listed.size());
        std::vector<std::size_t> taking(pawns.size(), listed.size());
        const auto give = [&](std::size_t pawn, auto&& fits) {
            for (std::size_t place = 0; place < listed.size() && taking[pawn] == listed.size(); ++place) {
                if (!isTaken[place] && fits(place)) {
                    taking[pawn] = place;
                    isTaken[place] = true;
                }
            }
        };
        for (std::size_t pawn = 0; pawn < pawns.size(); ++pawn)
            give(pawn, [&](std::size_t place) { return listed[place] == RouteIndexOf(*pawns[pawn]); });
        for (std::size_t pawn = 0; pawn < pawns.size(); ++pawn)
            give(pawn, [](std::size_t) { return true; });
        for (std::size_t pawn = 0; pawn < pawns.size(); ++pawn) {
            entry.pawnPosIndex[pawn] = listed[taking[pawn]];
            if (pawn < entry.pawnHomeBonusAdded.size())
                entry.pawnHomeBonusAdded[pawn] = bonuses[taking[pawn]];
        }
    }
}

}  // namespace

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
    auto gamePlayData = Utility::DeserializeObject<GamePlayData>(gamePlayDataJson);
    if (!afresh)
        KeepPawnsInPlace(gamePlayData);
    ResumeMatch(gamePlayData);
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
