#pragma once

#include <vector>

#include "engine/core/node.h"
#include "screens/match/base_player_ui.h"

namespace Zuvo::Dadova {

// The scene's seat panels: the first at the bottom right, the others anticlockwise around the board.
class PlayerUIManager : public CustomBehaviour, public ISeatPanels {
public:
    std::vector<Ref<BasePlayerUI>> playerUiList;

    // Also shows the panel.
    BasePlayerUI& GetPlayerUI(int uiIndex) {
        BasePlayerUI& panel = *playerUiList.at(uiIndex);
        panel.GetNode().SetActive(true);
        return panel;
    }
    ISeatPanel& ShowPanel(int uiIndex) override { return GetPlayerUI(uiIndex); }
    void HaltAll() override {
        for (const auto& panel : playerUiList)
            panel->Halt();
    }

    void ResetAllPlayerUi() {
        for (const auto& panel : playerUiList)
            panel->ResetPlayerUI();
    }

    void HideAllPlayerUI() {
        for (const auto& panel : playerUiList)
            panel->GetNode().SetActive(false);
    }
};

}  // namespace Zuvo::Dadova
