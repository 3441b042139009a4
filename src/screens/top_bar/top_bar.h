#pragma once

#include "screens/top_bar/ui_holders.h"

namespace Zuvo::Dadova {

// Home's bar of counters. Each screen says which of them it wants to be seen.
class TopBar : public CustomBehaviour {
public:
    // XP, coins, gems.
    std::vector<Ref<BaseUIHolder>> _baseUIHolders;
    Ref<Animator> animator;
    std::string inAnimationID;
    std::string outAnimationID;

    void SetTopBar(bool isXpVisible, bool isCoinVisible, bool isGemVisible, bool isPlayAnim);
    void OnSettingButtonClick();

    void OnStart() override;

private:
    void ShowHolders(bool xp, bool coin, bool gem);
    Task WaitAndHide();
};

}  // namespace Zuvo::Dadova
