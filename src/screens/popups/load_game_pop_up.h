#pragma once

#include "core/records/game_play_data.h"
#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// Offers to resume the saved pass-and-play match.
class LoadGamePopUp : public BaseView {
public:
    // Both also make the saved match the one that the next match starts from.
    SelectionData GetOfflineGameInitData();
    GameData GetGameData();

    void OnYesButtonClick();
    // Deletes the saved match.
    void OnNoButtonClick();

private:
    const GamePlayData& ReadSavedMatch();
};

}  // namespace Zuvo::Dadova
