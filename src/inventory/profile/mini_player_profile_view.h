/*
 * Declares a card that keeps a copy of one player's record and fills its texts, flag and portrait
 * from it.
 */
#pragma once

#include "core/shell/base_view.h"
#include "inventory/profile/player_data.h"
#include "inventory/profile/portrait.h"
#include "inventory/profile/tab.h"

namespace Zuvo::PlayerProfile {

// A read-only card of any player's profile.
class MiniPlayerProfileView : public Dadova::BaseView {
public:
    Portrait portrait;
    Ref<Image> _contryFlagImage;
    Ref<Text> _playerNameText, _levelText, _signatureText;
    Ref<Text> _totalEarningText, _currentGoldText, _twoPlayerWinText, _fourPlayerWinText, _teamWinText,
        _winStreakText;
    Tab _profileTab, _statsTab;

    using BaseView::ShowView;
    // Replaces the stored record and fills the card before it is shown.
    void ShowView(const PlayerData& playerData);
    void SetView();
    void OnProfileTabClick() { ChooseTab(true); }
    void OnStatsTabClick() { ChooseTab(false); }

private:
    void ChooseTab(bool isProfile);

    // Holds default values until ShowView is first called with a record.
    PlayerData _playerData;
};

}  // namespace Zuvo::PlayerProfile
