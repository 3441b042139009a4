#pragma once

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// Passes the turn from seat to seat, and hands a finished match to the match end.
class TurnManager : public CustomBehaviour {
public:
    Ref<BasePlayerManager> basePlayerManager;
    int selectedPlayerIndex = 0;

    void Init();
    // Starts play once the seats, the turn order and the roll state are all in place.
    void StartMatch();
    void BeginTurn();
    void EndTurn();

private:
    void RestoreFinishedSeats();
    void SettleRestoredPawns();
    bool TakesTurn(BasePlayer& seat) const;
    bool IsFinishing(BasePlayer& seat) const;
    void Advance();
};

}  // namespace Zuvo::Dadova
