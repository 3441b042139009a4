/*
 * Runs the profile screen. Opening it fills the parts from the profile manager, the wallet and the
 * XP handler; each tab then opens its own panel and marks itself as chosen. Closing it applies the
 * typed name, refreshes the badge and hides the panels. The edit buttons at the end pass their
 * clicks to the tab handlers of the screen.
 */
#include "inventory/profile/player_profile_view.h"

#include "core/audio/sound_manager.h"
#include "core/components/ui_perfect_fill.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/profile/country_pop_up.h"
#include "inventory/profile/item_purchase.h"
#include "inventory/profile/item_selection.h"
#include "inventory/profile/player_name_edit_view.h"
#include "inventory/profile/player_profile_button.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/profile/ui_elements.h"
#include "inventory/xp/xp_handler.h"

namespace Zuvo::PlayerProfile {

using Dadova::Wallet;

void PlayerDetailsView::ShowView() {
    GetNode().SetActive(true);
    SetView();
}

void PlayerDetailsView::SetView() {
    using enum PlayerStatsTypes;
    const auto& profile = InHome<PlayerProfileManager>();
    _gamesWon->SetNumber(profile.GetPlayerStatsValue(GamesWon));
    _winRate->SetText(profile.GetWinRate());
    _totalEarning->SetNumber(profile.GetPlayerStatsValue(TotalEarnings));
    // Taken from the wallet, because the record's currentGold is a copy, only as fresh as the last
    // call of SetOtherDataInPlayerData.
    _currentGold->SetNumber(Wallet().GetRewardValue(Dadova::kCoin));
    _2PlayerWins->SetNumber(profile.GetPlayerStatsValue(TwoPlayerWins));
    _4PlayerWins->SetNumber(profile.GetPlayerStatsValue(FourPlayerWins));
    _teamWins->SetNumber(profile.GetPlayerStatsValue(TeamWins));
    _winStreak->SetNumber(profile.GetPlayerStatsValue(WinStreak));
}

void PlayerProfileView::OnEnable() {
    EventManager::onSuccessfulPurchase->Subscribe(Bind(*this, &PlayerProfileView::OnSuccessfulPurchase));
}

void PlayerProfileView::OnDisable() {
    EventManager::onSuccessfulPurchase->Unsubscribe(Bind(*this, &PlayerProfileView::OnSuccessfulPurchase));
}

void PlayerProfileView::ShowView() {
    // Filled before the base view shows the screen, so that it does not open with old values.
    SetView();
    SetXpValue();
    BaseView::ShowView();
}

void PlayerProfileView::OnCloseButtonClick() {
    BaseView::OnCloseButtonClick();
    // Closing counts as applying, so a typed name is kept without a press of the apply button. A
    // refused one gives its message and the stored name stays.
    InScene<PlayerNameEditView>().OnApplyButtonClick();
    // Needed even after the name step, which returns before its own refresh of the badge when it
    // refuses a name. The avatar, frame or country may have changed as well.
    InScene<PlayerProfileButton>().SetView();
    InScene<PlayerDetailsView>().HideView();
    InScene<AvatarSelectionView>().HideView();
    InScene<FrameSelectionView>().HideView();
}

void PlayerProfileView::SetView() {
    UpdateUIElements();
    SetDeafultTab();
    InScene<PlayerDetailsView>().ShowView();
    // Starts both previews from the applied items, so that one merely tried on before the last
    // closing is forgotten.
    InScene<AvatarSelectionView>().SetPlayerDataIdInItemData();
    InScene<FrameSelectionView>().SetPlayerDataIdInItemData();
    InScene<PlayerNameEditView>().SetPlayerNameText();
    SetCountryButton();
}

void PlayerProfileView::SetXpValue() {
    const XPSystem::XPData* level = InHome<XPSystem::XPHandler>().GetReachedXpData();
    // Without a reached level the title, star count and progress stay as they are.
    if (!level)
        return;
    const int xp = Wallet().GetRewardValue(Dadova::kXp);
    _levelTitleText->SetTerm(level->title);
    _starCountText->SetNumber(level->xpLevel);
    _progressValueText->SetText(level->GetProgressText(xp));
    _UIPerfectFill->Fill(level->GetProgress(xp));
}

// SetView calls this too, so the click sound also plays as the screen opens.
void PlayerProfileView::SetCountryButton() {
    Sounds().PlaySfx(SFXType::Clicked);
    const auto& profile = InHome<PlayerProfileManager>();
    // Without a country the button shows the globe that it opens.
    const Sprite flag = profile.GetCountrySprite(profile.playerData.currentSelectedCountry);
    _countrybutton->SetSprite(flag ? flag : Sprite("emoji:🌍"));
}

void PlayerProfileView::UpdateUIElements() {
    for (const Ref<UIElement>& element : uIElements)
        element->SetUIElement();
}

// The item must have purchase data.
void PlayerProfileView::UpdateUI(const BaseItemData& item) {
    UpdateUIElements();
    CurrencyPurchaseButton& button = *itemPurchaseView->currencyPurchaseButton;
    // The button takes only items that are sold in its own way; for others it keeps what it was
    // last given.
    if (item.purchaseData->purchaseType == button.purchaseType)
        button.Init(item);
}

// Compares addresses, so the argument has to be one of the view's own three tabs. A copy would
// leave all three unchosen.
void PlayerProfileView::ChooseTab(const Tab& chosen) {
    for (const Tab* tab : {&_profileTab, &_avatarTab, &_frameTab})
        tab->SetChosen(tab == &chosen);
}

void PlayerProfileView::OnProfileTabClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    // The portrait may still be trying on a locked item.
    UpdateUIElements();
    InScene<PlayerDetailsView>().ShowView();
    ChooseTab(_profileTab);
}

void PlayerProfileView::OnAvatarTabClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    InScene<AvatarSelectionView>().ShowView();
    ChooseTab(_avatarTab);
}

void PlayerProfileView::OnFrameTabClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    InScene<FrameSelectionView>().ShowView();
    ChooseTab(_frameTab);
}

void PlayerProfileView::OnCountryButtonClick() {
    Sounds().PlaySfx(SFXType::Clicked);
    InScene<CountryPopUp>().ShowView();
}

void PlayerProfileView::OnSuccessfulPurchase() {
    // The item is now owned, which the selection panel asks for before it applies one.
    itemPurchaseView->applyButton->SetActive(true);
}

// Goes through the tab's own handler, so that the sound, the panel and the tab marks are the same
// as for a tap on the tab.
void EditProfileButton::OnEditProfileButtonClick() const {
    InScene<PlayerProfileView>().OnProfileTabClick();
}

void EditAvatarButton::OnEditAvatarButtonClick() const {
    InScene<PlayerProfileView>().OnAvatarTabClick();
}

void EditFrameButton::OnEditFrameButtonClick() const {
    InScene<PlayerProfileView>().OnFrameTabClick();
}

}  // namespace Zuvo::PlayerProfile
