/*
 * Lets the player choose the rules and the entry fee of an online match and leads on to its start.
 * SetDefaultData loads the list of fees and has to run before any other fee method; after that a
 * step rewrites the fee in _gameData, and the text, buttons and prize pool follow from it.
 * OfferFee checks the coins, locks the view while they fly and ends in
 * OnCurrencyAnimationComplete. ConnectBeforeStartingGame runs a given action once the room service
 * is ready.
 */
#include "online/set_up/match_set_up_view.h"

#include "core/wallet/data_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match/results/winning_reward_handler.h"
#include "online/connection/connection_manager.h"
#include "online/matchmaking/base_match_making_handler.h"
#include "online/notices.h"
#include "screens/common/open_view.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/match/rule_popups.h"
#include "screens/top_bar/top_bar.h"
#include "screens/top_bar/ui_holders.h"

namespace Zuvo::Dadova {
namespace {

// The tests run at seconds 0 to 4, and a wait follows the last one too, so failure is reported
// after about 5 seconds.
constexpr int kConnectTests = 5;
constexpr double kConnectTestInterval = 1;

}  // namespace

void MatchSetUpView::OnClassicButtonClick() {
    PlayClick();
}

void MatchSetUpView::OnClassicInfoButtonClick() {
    ClickAndShow<ClassicRulePopup>();
}

void MatchSetUpView::OnSpanishInfoButtonClick() {
    ClickAndShow<SpanishRulePopup>();
}

void MatchSetUpView::OnBack() {
    // Back does nothing while the view is locked, as it is while the coins fly.
    if (GetNode().IsInteractable())
        OnCloseButtonClick();
}

void MatchSetUpView::UseHandler(BaseMatchMakingHandler& handler) {
    matchMakingHandler = handler;
    Connection().SetCurrentMatchMakingHandler(handler);
}

void MatchSetUpView::SetDefaultData(const GameData& settings) {
    _gameData = settings;
    _entryAmountList = InHome<WinningRewardHandler>().GetEntryAmountList();
    // The list needs at least one fee, since SetEntryAmountText looks it up with at(), which
    // throws on an empty list.
    _entryFeeIndex = 0;
    SetEntryAmountText();
    SetModeData();
    OnPrizePoolValueChange();
}

void MatchSetUpView::StepFee(int step) {
    const int index = _entryFeeIndex + step;
    // A step past either end is dropped without a click sound: with four fees, a step up from
    // index 3 gives 4 and is refused.
    if (index < 0 || index >= std::ssize(_entryAmountList))
        return;
    PlayClick();
    _entryFeeIndex = index;
    SetEntryAmountText();
    OnPrizePoolValueChange();
}

void MatchSetUpView::SetEntryAmountText() {
    _gameData.entryFee = _entryAmountList.at(_entryFeeIndex);
    const std::string fee = std::to_string(_gameData.entryFee);
    // A fee beyond the player's coins is still shown, but in dark red.
    _entryAmountText->SetText(CanAffordFee() ? fee : "<color=#800000>" + fee + "</color>");
    _minusButton->SetInteractable(_entryFeeIndex > 0);
    // A higher fee is offered only while the player could pay it.
    const bool hasHigher = _entryFeeIndex + 1 < std::ssize(_entryAmountList);
    // With fees of 100 and 500 and 300 coins, the plus button is off at 100.
    _plusButton->SetInteractable(hasHigher &&
                                 Wallet().GetRewardValue(kCoin) >= _entryAmountList[_entryFeeIndex + 1]);
    RefreshFeeButton();
}

// Grey does not mean disabled here: a fee that is too high leaves the button tappable, so that a
// tap can bring up the notice about coins.
void MatchSetUpView::RefreshFeeButton() {
    if (_feeButton)
        _feeButton->GetNode().SetGrey(!_feeButton->IsInteractable() || !CanAffordFee());
}

// True means the tap has been answered with a notice and the caller should stop.
bool MatchSetUpView::RefuseUnaffordableFee() {
    if (CanAffordFee())
        return false;
    PlayClick();
    ShowNotice("Not Enough Coins");
    return true;
}

void MatchSetUpView::OnPrizePoolValueChange() {
    _prizePoolText->SetNumber(GetPrizePool());
}

void MatchSetUpView::SetModeData() {
    _gameData.gameMode = _spanishToggle->IsOn() ? GameMode::Spanish : GameMode::Classic;
}

void MatchSetUpView::ShowCoinsAlone() {
    InScene<CoinUIHolder>().SetCoinSortingOrder(1);
    InScene<TopBar>().SetTopBar(false, true, false, true);
}

void MatchSetUpView::ShowAllCounters() {
    InScene<CoinUIHolder>().SetCoinSortingOrder(0);
    InScene<TopBar>().SetTopBar(true, true, true, true);
}

bool MatchSetUpView::CanAffordFee() const {
    return Wallet().GetRewardValue(kCoin) >= _gameData.entryFee;
}

Task MatchSetUpView::ConnectBeforeStartingGame(Action action) {
    ShowBusyView(true);
    Connection().ClearAllMatchMakingPrefs();
    // The result is not waited for here; the loop below polls for it, and a service that is ready
    // at once runs the action without a wait.
    Rooms().Connect();
    for (int test = 0; test < kConnectTests; ++test) {
        if (Rooms().IsConnectedAndReady()) {
            // The busy view goes before the action runs, so it does not cover what the action
            // shows.
            ShowBusyView(false);
            action();
            co_return;
        }
        co_await Seconds(kConnectTestInterval);
    }
    ShowBusyView(false);
    OnConnectFailed();
}

void MatchSetUpView::OfferFee(Button& button) {
    if (!button.IsInteractable())
        return;
    if (!CanAffordFee())
        return ShowNotice("Not Enough Coins");
    // Disabled before the coins fly, so that a second tap cannot offer the fee twice.
    button.SetInteractable(false);
    SetModeData();
    ShowCurrencyAnimation();
}

void MatchSetUpView::ShowCurrencyAnimation() {
    // The fee has passed the coin check, and must not be stepped up while the coins fly.
    GetNode().SetInteractable(false);
    InScene<FxItemFactory>().PlayCurrencyReductionAnimation(
        RewardData::Of(kCoin, _gameData.entryFee),
        InScene<CoinUIHolder>().currencyImageTransform->GetWorldPosition(), _entryAmountText->GetNode(),
        Guard(*this, [this] {
            // Unlocked before the next step, which therefore finds a view that takes input again.
            GetNode().SetInteractable(true);
            OnCurrencyAnimationComplete();
        }));
}

}  // namespace Zuvo::Dadova
