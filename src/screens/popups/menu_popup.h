#pragma once

#include "core/records/game_data.h"
#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// The menu of a match: what is being played and for how much, the rules, the settings and the way out.
class MenuPopup : public BaseView {
public:
    Ref<Text> _rewardText;
    Ref<Text> _modeText;
    // The name of the rule variant.
    Ref<Text> _localize;
    // In colour order.
    std::vector<Ref<Node>> _tokenList;

    void ShowView() override;
    void HideView() override;
    void SetView();
    // The term for the play mode.
    std::string GetModeText() const;
    void SetToken();

    void OnSettingButtonClick();
    void OnBackButtonClick();
    void OnInfoButtonClick();

private:
    GameData _gameData;
};

}  // namespace Zuvo::Dadova
