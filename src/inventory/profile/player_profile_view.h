#pragma once

#include "core/shell/base_view.h"
#include "inventory/profile/tab.h"

namespace Zuvo {
class UIPerfectFill;
}

namespace Zuvo::PlayerProfile {

struct BaseItemData;
class ItemPurchaseView;
class UIElement;

// The statistics of the local player.
class PlayerDetailsView : public CustomBehaviour {
public:
    Ref<Text> _gamesWon, _winRate, _totalEarning, _currentGold, _2PlayerWins, _4PlayerWins, _teamWins,
        _winStreak;

    void ShowView();
    void HideView() { GetNode().SetActive(false); }
    void SetView();
};

// The profile screen: the name, the country and the statistics, the avatars, and the frames.
class PlayerProfileView : public Dadova::BaseView {
public:
    Ref<ItemPurchaseView> itemPurchaseView;
    std::vector<Ref<UIElement>> uIElements;
    Tab _profileTab, _avatarTab, _frameTab;
    Ref<Image> _countrybutton;
    Ref<Text> _starCountText;
    Ref<Text> _progressValueText;
    Ref<Text> _levelTitleText;
    Ref<UIPerfectFill> _UIPerfectFill;

    void ShowView() override;
    void OnBack() override { OnCloseButtonClick(); }
    void OnCloseButtonClick() override;

    void SetView();
    void SetXpValue();
    void SetCountryButton();
    void UpdateUIElements();
    // An item's tile has become the marked one.
    void UpdateUI(const BaseItemData& item);

    void OnProfileTabClick();
    void OnAvatarTabClick();
    void OnFrameTabClick();
    void OnCountryButtonClick();
    void OnSuccessfulPurchase();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDeafultTab() { ChooseTab(_profileTab); }
    void ChooseTab(const Tab& chosen);
};

// Each shows one of the screen's three panels in place of the others.
struct EditProfileButton : CustomBehaviour {
    void OnEditProfileButtonClick() const;
};

struct EditAvatarButton : CustomBehaviour {
    void OnEditAvatarButtonClick() const;
};

struct EditFrameButton : CustomBehaviour {
    void OnEditFrameButtonClick() const;
};

}  // namespace Zuvo::PlayerProfile
