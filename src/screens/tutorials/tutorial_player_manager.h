#pragma once

#include "match/seats/player_manager.h"

namespace Zuvo::Dadova {

// The seat list of the scripted first match. The script rebuilds the board from its own checkpoints, so
// nothing of it reaches the store, and the player's saved pass-and-play match stays as it was.
class TutorialPlayerManager : public PlayerManager {
public:
    void SaveGamePlayData(int) override {}
    void SaveCurrentRolls(int) override {}
    void OnQuitGame() override { Halt(); }
    void ResetGamePlayData() override;
};

}  // namespace Zuvo::Dadova
