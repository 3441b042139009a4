/*
 * Declares the seat whose actions are passed on to the dice and pawns and whose turn ends without
 * any extra step.
 */
#pragma once

#include "match/seats/base_player.h"

namespace Zuvo::Dadova {

// A pass-and-play seat.
class Player : public BasePlayer {
public:
    void Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
              const UserData* userData) override;
    void OnMyTurn() override;
    // Goes straight to ConcludeTurn, with nothing to wait for or announce first.
    void FinishTurn() override { ConcludeTurn(); }
    void Roll(const std::vector<int>& rolls) override;
    void Move(IPawn& pawn, int amount) override;
    void OnPawnTapped(IPawn& pawn) override;
    void MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) override;
    void MakePawnReadyForTapForStartPos(IPawn& pawn) override;
};

}  // namespace Zuvo::Dadova
