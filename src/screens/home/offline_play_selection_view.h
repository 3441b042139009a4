#pragma once

#include "core/records/game_data.h"
#include "core/shell/base_view.h"
#include "core/sprite_so.h"

namespace Zuvo::Dadova {

class PlayerSelectionUI;

// The pass-and-play set-up: how many play, by which rules, and each seat's colour and name.
class OfflinePlaySelectionView : public BaseView {
public:
    Ref<Toggle> _twoPlayerToggle, _threePlayerToggle, _fourPlayerToggle;
    // Off means the Spanish rules.
    Ref<Toggle> _classicToggle;
    Ref<Toggle> _teamUpToggle;
    // The colour of each seat.
    std::vector<std::string> playerIds;
    // The id and the pictures of each colour index.
    std::vector<std::string> playerIdList;
    std::vector<PawnSpriteData> _pawnColors;
    std::vector<Ref<PlayerSelectionUI>> playerSelectionUIList;
    std::vector<Ref<InputField>> _userNameInputFieldTexts;

    void ShowView() override;
    void HideView() override;

    void OnPlayerModeChange(int playerCount);
    void OnChangeTeamUpValue();
    void OnStartButtonClick();
    void OnClassicButtonClick();
    void OnSpanishButtonClick() { OnClassicButtonClick(); }
    void OnClassicInfoButtonClick();
    void OnSpanishInfoButtonClick();

    void SetTokenColor(int playerIndex, int colorIndex) { SetUI(FindAllIndex(playerIndex, colorIndex)); }
    // Every seat's colour index once one seat has picked its own.
    std::vector<int> FindAllIndex(int playerIndex, int colorIndex) const;
    void SetUI(const std::vector<int>& indexes);
    std::vector<std::string> GetUserNames() const;
    SelectionData GetSelectionData() const { return {playerIds, GetUserNames()}; }
    GameData GetGameData() const;
    PlayMode GetPlayMode() const;

private:
    void SetDefaultData() { SetTokenColor(0, 0); }
    int GetFirstSeatColor() const;
    void OnSelectTwoPlayerMode();
    void OnSelectThreePlayerMode();
};

}  // namespace Zuvo::Dadova
