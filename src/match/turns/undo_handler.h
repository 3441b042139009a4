#pragma once

#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The budget of paid re-rolls of an online match.
class UndoHandler : public CustomBehaviour {
public:
    static constexpr const char* CURRENT_GAME_UNDO_COUNT = "CurrentGameUndoCount";

    std::vector<int> undoCostList;
    int defaultUndoCount = 0;

    int GetCurrentGameUndoCountPrefs() const;
    void SetCurrentGameUndoCountPrefs(int count);
    // In gems; 0 once the undos are used up.
    int GetCostOfUndo() const;
    // The caller has taken the gems.
    void OnUndoUsed(int requireGem);
};

}  // namespace Zuvo::Dadova
