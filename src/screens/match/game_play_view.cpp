/*
 * Runs the controls around the board: it opens the popups, shows the gem balance and keeps the
 * chat, emote and ad buttons in step with the settings and the ad supply. OnCreate sets the first
 * state. From OnEnable to OnDisable, two subscriptions repeat SetChatButton and ShowGems when the
 * chat setting or the balance changes. The ad button has no such subscription, so SetAdButton must
 * be called whenever its availability may have changed.
 */
#include "screens/match/game_play_view.h"

#include "core/event_manager.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/collection/item_handlers.h"
#include "match/feedback.h"
#include "match/lookup.h"
#include "screens/match/ads_handler.h"
#include "screens/popups/menu_popup.h"
#include "screens/popups/quit_popup.h"
#include "screens/popups/setting_popup.h"

namespace Zuvo::Dadova {

void GamePlayView::OnCreate() {
    if (testInputView)
        testInputView->SetActive(false);
    SetChatButton();
    // The registration in OnEnable reports changes, so the balance at the start is read here.
    ShowGems(Wallet().GetRewardValue(kGem));
    backGroundImage->SetSprite(InHome<CollectionSystem::BoardHandler>().GetSelectedBoard().backGroundSprite);
}

void GamePlayView::OnEnable() {
    EventManager::onChatSettingChange->Subscribe(Bind(*this, &GamePlayView::SetChatButton));
    DataManager::RegisterOnRewardItemChange(kGem, Bind(*this, &GamePlayView::ShowGems));
}

void GamePlayView::OnDisable() {
    EventManager::onChatSettingChange->Unsubscribe(Bind(*this, &GamePlayView::SetChatButton));
    // Must name the same reward and method as the registration in OnEnable, or the view would
    // still be called while disabled.
    DataManager::DeregisterOnRewardItemChange(kGem, Bind(*this, &GamePlayView::ShowGems));
}

void GamePlayView::ShowReconnectingPanel(bool canShow) {
    if (reconnectingPanel)
        reconnectingPanel->SetActive(canShow);
}

void GamePlayView::ShowMenuButton() {
    if (menuButtonGO)
        menuButtonGO->SetActive(true);
}

void GamePlayView::SetChatButton() {
    // The two buttons are handled as a pair: if one is missing from the scene, the other keeps its
    // state.
    if (!chatGO || !emoteGO)
        return;
    const bool isChatOn = SettingPopup::IsChatOn();
    chatGO->SetInteractable(isChatOn);
    emoteGO->SetInteractable(isChatOn);
}

void GamePlayView::SetAdButton() {
    if (adButton)
        adButton->SetInteractable(InHome<AdsHandler>().IsAdsAvailable());
}

void GamePlayView::ShowGems(int gems) {
    if (gemText)
        gemText->SetNumber(gems);
}

void GamePlayView::OnBackButtonClick() {
    InScene<QuitPopup>().ShowView();
}

// The button stays hidden behind the popup until ShowMenuButton is called.
void GamePlayView::OnMenuButtonClick() {
    if (menuButtonGO)
        menuButtonGO->SetActive(false);
    InScene<MenuPopup>().ShowView();
}

void GamePlayView::OnSettingButtonClick() {
    InScene<SettingPopup>().ShowView();
}

void GamePlayView::OnAdButtonClick() {
    auto& ads = InHome<AdsHandler>();
    // Asked again at the click, since the button shows only what was true at the last SetAdButton.
    if (!ads.IsAdsAvailable())
        return;
    PlaySound(SFXType::Clicked);
    ads.OnAdWatchSuccess();
    // Comes after OnAdWatchSuccess, so that the button takes on the availability left after this
    // use.
    SetAdButton();
}

}  // namespace Zuvo::Dadova
