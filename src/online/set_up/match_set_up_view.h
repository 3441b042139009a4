#pragma once

#include "core/records/game_data.h"
#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

class BaseMatchMakingHandler;

// What the set-ups of paid matches share: the rule variant, the fee with its prize pool, and the way from
// a tap to a connection and a fee that the player can pay.
class MatchSetUpView : public BaseView {
public:
    Ref<Button> _plusButton;
    Ref<Button> _minusButton;
    Ref<Toggle> _classicToggle;
    Ref<Toggle> _spanishToggle;
    Ref<Text> _entryAmountText;
    Ref<Text> _prizePoolText;
    // The button that pays the fee: grey while the fee is more than the player holds, when a tap says so.
    Ref<Button> _feeButton;

    void OnPlusButtonClick() { StepFee(1); }
    void OnMinusButtonClick() { StepFee(-1); }
    void OnClassicButtonClick();
    void OnSpanishButtonClick() { OnClassicButtonClick(); }
    void OnClassicInfoButtonClick();
    void OnSpanishInfoButtonClick();
    void OnBack() override;

    int GetPrizePool() const { return _gameData.entryFee * SeatCount(_gameData.playMode); }
    void OnPrizePoolValueChange();
    void SetEntryAmountText();
    virtual void SetModeData();

protected:
    void UseHandler(BaseMatchMakingHandler& handler);
    // Back to the lowest fee.
    void SetDefaultData(const GameData& settings);
    bool CanAffordFee() const;
    // The coins that pay the fee stay in sight above the set-up, the other counters leave.
    static void ShowCoinsAlone();
    static void ShowAllCounters();
    // Says at once that the fee is more than the player holds, and whether it did.
    bool RefuseUnaffordableFee();
    void RefreshFeeButton();
    // Runs the action once connected, or gives up after a few seconds.
    Task ConnectBeforeStartingGame(Action action);
    virtual void OnConnectFailed() = 0;
    // With enough coins, disables the button and shows the fee leaving the counter. The match charges it.
    void OfferFee(Button& button);
    virtual void OnCurrencyAnimationComplete() = 0;

    GameData _gameData;
    Ref<BaseMatchMakingHandler> matchMakingHandler;

private:
    void StepFee(int step);
    void ShowCurrencyAnimation();

    std::vector<int> _entryAmountList;
    int _entryFeeIndex = 0;
};

}  // namespace Zuvo::Dadova
