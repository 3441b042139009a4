#pragma once

#include "match/seats/player.h"

namespace Zuvo::Dadova {

// A seat of the first match. The player's own seat shows the player's avatar, and a seat rings only the pawn
// that the coach is about to point at, so that a roll never lights up the pawns that will not answer.
class TutorialPlayer : public Player {
public:
    void Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
              const UserData* userData) override;
    void MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) override;
    void MakePawnReadyForTapForStartPos(IPawn& pawn) override;

private:
    void RingIfPointed(IPawn& pawn) const;
};

}  // namespace Zuvo::Dadova
