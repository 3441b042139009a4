/*
 * Carries out one seat's play on this device: each turn is saved and then opened for a roll, while
 * rolls, moves and taps go straight on to the dice roller or the pawn.
 */
#include "match/seats/player.h"

#include "match/dice/dice_roller.h"
#include "match/lookup.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

void Player::Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                  const UserData*) {
    // Whatever user data the caller gives is dropped here; the seat is set up with nullptr
    // instead.
    SetUpSeat(uiIndex, userName, spriteSO, index, nullptr);
}

void Player::OnMyTurn() {
    BasePlayer::OnMyTurn();
    // Saved before the invitation, so the record already covers this turn while the player is
    // still deciding to roll.
    SeatList().SaveGamePlayData(kNoRoll);
    InviteToRoll();
}

void Player::Roll(const std::vector<int>& rolls) {
    InScene<DiceRoller>().Roll(rolls);
}

void Player::Move(IPawn& pawn, int amount) {
    pawn.GetPawnMovementHandler().Move(amount);
}

void Player::OnPawnTapped(IPawn& pawn) {
    pawn.GetPawnMovementHandler().OnPawnTapped(true);
}

void Player::MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) {
    pawn.MakeReadyForTap(applicableRolls);
}

void Player::MakePawnReadyForTapForStartPos(IPawn& pawn) {
    pawn.MakeReadyForTapOnStartPos();
}

}  // namespace Zuvo::Dadova
