#pragma once

#include "core/records/game_data.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// Starts and resumes matches. It lives in the "Home" library and holds the current match's settings.
class GameManager : public CustomBehaviour {
public:
    GameData gameData;
    SelectionData selectionData;

    void LoadOfflineGame(GameData settings, SelectionData gameInitData);
    void InitOfflineMode();
    // Sets the scripted first match up anew, within its scene.
    void LoadTutorialGame(GameData settings, SelectionData gameInitData);
    void InitNewMultiPlayerGame(GameData settings);
    // Resumes the interrupted online match of the room that was just rejoined.
    void ReInitMultiPlayerGame();

    // Called once the seats stand: charges the fee, unless the match is resumed, and starts play.
    void StartGame();
    void DeductEntryFee();
    bool IsGameOver() const;
    void FireAnalyticsEvents() const;
    void ResetPlayerPath();

private:
    void OnOfflineLoad();
    Task InitOfflineModeOnceLoaded();
    Task InitMultiPlayerMode();
    Task ReInitMultiPlayerMode();
    void ClearTable();

    TaskHandle _setUp;
};

}  // namespace Zuvo::Dadova
