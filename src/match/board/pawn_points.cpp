/*
 * Hands out the base and home slots of a colour and sets its pawns up at the start of a match.
 * Whether a slot is free is read from its cell's pawn list, not stored here. A resumed match first
 * gets the normal arrangement, then Restore moves the pawns that had left the base, for which the
 * colour's PlayerPath must already be filled.
 */
#include "match/board/pawn_points.h"

#include "core/records/game_play_data.h"
#include "match/board/board_layout.h"
#include "match/board/cell.h"
#include "match/board/player_path.h"
#include "match/lookup.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

void PawnPoint::SetData(const ComponentId& colorId) {
    for (BoardMovementVector& slot : initialPointDatas)
        slot.SetData(colorId);
}

BoardMovementVector PawnPoint::GetEmptyPosition() const {
    for (const BoardMovementVector& slot : initialPointDatas) {
        if (slot.GetTargetCell()->GetPawnsTransforms().empty())
            return slot;
    }
    return {};
}

bool PawnPoint::Contains(const Cell* cell) const {
    return std::ranges::count(initialPointDatas, cell, &BoardMovementVector::GetTargetCell) > 0;
}

void PawnStartPoint::Init() {
    SetData();
    ArrangePawnsOfPlayer();
}

void PawnStartPoint::ArrangePawnsOfPlayer() {
    // Entries left from an earlier arrangement would make the slots look taken.
    for (const BoardMovementVector& slot : pawnPoint->initialPointDatas)
        slot.GetTargetCell()->ClearPawnTransform();
    const BasePlayer& seat = *SeatList().GetPlayerById(id.stringId);
    for (const auto& pawn : seat.GetOwnPawns()) {
        // GetEmptyPosition gives the first slot whose cell is empty, so each pawn has to stand on
        // its cell before the next one asks.
        pawn->GetPawnMovementHandler().SetStartPoint(pawnPoint->GetEmptyPosition());
        pawn->GetPawnMovementHandler().SetPawnInStart();
    }
    if (const GamePlayData* saved = ResumedMatch())
        Restore(seat, *saved);
}

void PawnStartPoint::Restore(const BasePlayer& seat, const GamePlayData& saved) {
    const auto entry =
        std::ranges::find(saved.playerPawnPositionDataList, id.stringId, &PlayerPawnPositionData::playerId);
    if (entry == saved.playerPawnPositionDataList.end())
        return;
    for (int i = 0; i < kPawnsPerSeat; ++i) {
        const int index = entry->pawnPosIndex.at(i);
        // This test has to come before GetPathVectorAt, which would turn -1 into a home slot.
        if (index == kBaseIndex)
            continue;
        IPawn& pawn = *seat.GetOwnPawns()[i];
        // Saved values and pawns are matched by position i, so the order of GetOwnPawns must be
        // that of the saved lists.
        pawn.AsPawn().isHomeBonusAdded = entry->pawnHomeBonusAdded.at(i);
        pawn.GetPawnMovementHandler().SetPawnToSpecificPos(OfColor<PlayerPath>(id).GetPathVectorAt(index));
    }
}

bool SafeArea::IsSafeCell(const Cell* cell) const {
    return IsAmong(cell, cells);
}

}  // namespace Zuvo::Dadova
