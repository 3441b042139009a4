/*
 * Runs the order of turns. Init points at the saved seat, StartMatch restores a resumed match and
 * opens play, and after that each EndTurn advances the index and begins the next turn.
 * selectedPlayerIndex marks the seat to play, and the resumed record is kept until the first turn
 * has begun because the steps before it depend on it. A finished match leaves this cycle for the
 * game-over handler.
 */
#include "match/turns/turn_manager.h"

#include "core/records/game_play_data.h"
#include "match/captures/blockade_handler.h"
#include "match/captures/kill_handler.h"
#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/match_events.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/results/game_over_handler.h"
#include "match/rules/rule_manager.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match/seats/seat_panel.h"
#include "match/turns/game_manager.h"

namespace Zuvo::Dadova {

void TurnManager::Init() {
    const GamePlayData* saved = ResumedMatch();
    const auto& seats = basePlayerManager->GetPlayerList();
    if (!saved || seats.empty())
        return;
    // The remainder brings a saved index past the end back into the list: with 4 seats, 5 becomes
    // 1.
    selectedPlayerIndex = saved->currentPlayerTurnIndex % std::ssize(seats);
    basePlayerManager->SetActivePlayer(seats[selectedPlayerIndex].Get());
}

void TurnManager::StartMatch() {
    auto& gameOver = InScene<GameOverHandler>();
    const GamePlayData* saved = ResumedMatch();
    // A finished record has every seat ranked, so the game-over test could name the wrong team.
    if (gameOver.IsGameOver || (saved && saved->isGameOver)) {
        ForgetResumedMatch();
        return gameOver.ShowSavedResult();
    }
    basePlayerManager->OnMatchStarted();
    if (saved) {
        RestoreFinishedSeats();
        SettleRestoredPawns();
        // While a roll is open, the last pawn may still be due its arrival, so the match is not
        // declared over yet.
        if (!InScene<DiceRoller>().isRolled && InHome<GameManager>().IsGameOver()) {
            ForgetResumedMatch();
            return gameOver.Init();
        }
        MatchEvents::Get().onResumed.Raise();
    }
    BeginTurn();
}

void TurnManager::RestoreFinishedSeats() {
    for (BasePlayer* seat : basePlayerManager->GetSeats()) {
        if (seat->IsAlreadyWon() && !IsFinishing(*seat))
            seat->HandlePlayerWin();
    }
}

// A match saved while a pawn travelled holds it at its destination, with its capture or home bonus to come.
void TurnManager::SettleRestoredPawns() {
    IPawn* arriving = nullptr;
    for (const auto& pawn : ActiveSeat().GetMyPawns()) {
        const bool isOwedBonus = PositionOf(*pawn).IsHome() && !pawn->AsPawn().isHomeBonusAdded;
        // Only an open roll can leave an arrival unsettled. If several pawns qualify, the last one
        // found is taken.
        if (InScene<DiceRoller>().isRolled && (isOwedBonus || InScene<KillHandler>().FindOpponent(*pawn)))
            arriving = &*pawn;
    }
    for (IPawn* pawn : Pawn::GetAllPawns()) {
        // The arriving pawn and those sharing its cell are left out, since marking a bonus as paid
        // or restoring a blockade there would settle the cell before the arrival is played.
        if (arriving && CellOf(*pawn) == CellOf(*arriving))
            continue;
        // A pawn already home is marked as paid, so that its bonus is not owed a second time.
        pawn->AsPawn().isHomeBonusAdded = PositionOf(*pawn).IsHome();
        InScene<BlockadeHandler>().RestoreBlockade(*pawn);
    }
    // Comes last, so the arrival meets a board whose other pawns and blockades are already
    // restored.
    if (arriving)
        arriving->GetPawnMovementHandler().SetInNewPosition();
}

void TurnManager::BeginTurn() {
    const auto& seats = basePlayerManager->GetPlayerList();
    // Each seat is tried at most once, so the loop ends even if none can play. A skipped seat
    // still goes through Advance: from index 3 of 4 seats, (3 + 1) % 4 leads to 0.
    for (std::size_t tries = 0; tries < seats.size(); ++tries, Advance()) {
        const Ref<BasePlayer> seat = seats[selectedPlayerIndex];
        if (!seat || !TakesTurn(*seat))
            continue;
        basePlayerManager->SetActivePlayer(&*seat);
        seat->GetPlayerUI()->SetUndoAvailableThisTurn(true);
        seat->OnMyTurn();
        // The resumed match is on the table again once its panel shows the roll; play goes on from here.
        const bool isResumed = ResumedMatch() != nullptr;
        // The test above has to be made first, because this call drops the record it reads.
        ForgetResumedMatch();
        if (isResumed)
            seat->GetPlayerUI()->SetSavedData();
        return;
    }
}

bool TurnManager::TakesTurn(BasePlayer& seat) const {
    // In team play a seat that has already won keeps getting turns.
    return !seat.IsAlreadyWon() || MatchSettings().playMode == PlayMode::Team || IsFinishing(seat);
}

// The seat was resumed with its last pawn on the way home: it is ranked when this turn ends.
bool TurnManager::IsFinishing(BasePlayer& seat) const {
    // A rank below 0 marks a seat that has not been ranked yet.
    return InScene<DiceRoller>().isRolled && basePlayerManager->GetActivePlayer() == &seat &&
           basePlayerManager->GetPlayerRank(seat.GetColorId().stringId) < 0;
}

void TurnManager::EndTurn() {
    if (InHome<GameManager>().IsGameOver())
        return InScene<GameOverHandler>().Init();
    // The ending seat's panel is told before BeginTurn makes another seat active.
    if (IPlayer* seat = basePlayerManager->GetActivePlayer())
        seat->GetPlayerUI()->OnTurnEnd();
    Advance();
    BeginTurn();
}

void TurnManager::Advance() {
    InScene<RuleManager>().EndTurn();
    InScene<DiceRoller>().Clear();
    // The seat list must not be empty here, as the remainder would divide by zero.
    selectedPlayerIndex = (selectedPlayerIndex + 1) % std::ssize(basePlayerManager->GetPlayerList());
}

}  // namespace Zuvo::Dadova
