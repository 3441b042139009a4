/*
 * Offers the pawns that can leave the base: a rule applies on the right roll, with a pawn at its
 * start and no blockade on the first path cell, and then marks the pawns in the base for a tap.
 * The rolls are read but not spent here.
 */
#include "match/rules/move_out_rules.h"

#include "match/board/player_path.h"
#include "match/bots/bot.h"
#include "match/lookup.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/rules/rule_walk.h"
#include "match/seats/i_player.h"

namespace Zuvo::Dadova {

void BaseMoveOutRule::Apply() {
    // The pawns are marked as movable before a bot is asked to move.
    SetPawnForMoveOutTap();
    if (activePlayer->GetCanControllByBot())
        InScene<Bot>().BotMove();
}

bool BaseMoveOutRule::CanMovePawnOut() const {
    // The base is looked at first, so when it is empty the path cell is not looked up.
    return GetPawnFromStartPoint() && !IsInitialCellBlockade();
}

IPawn* BaseMoveOutRule::GetPawnFromStartPoint() const {
    for (const auto& pawn : activePlayer->GetMyPawns()) {
        if (PositionOf(*pawn).IsStart())
            return &*pawn;
    }
    return nullptr;
}

bool BaseMoveOutRule::IsInitialCellBlockade() const {
    return OfColor<PlayerPath>(activePlayer->GetPlayedColorId()).GetPathVectorAt(0).IsBlockade();
}

void BaseMoveOutRule::SetPawnForMoveOutTap() {
    for (const auto& pawn : activePlayer->GetMyPawns()) {
        if (!PositionOf(*pawn).IsStart())
            continue;
        // The offer stands whether or not the seat shows it: bots and other devices are held to it too.
        pawn->GetPawnMovementHandler().CanMove = true;
        activePlayer->MakePawnReadyForTapForStartPos(*pawn);
        pawn->PlaceTapArea();
    }
}

bool MoveOutSumRule::CanRollAmountsSumMovePawnOut() const {
    return Rules::AddsUpToMoveOut(*rolls);
}

}  // namespace Zuvo::Dadova
