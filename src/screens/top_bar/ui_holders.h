#pragma once

#include "core/behaviour.h"

namespace Zuvo {
class UIPerfectFill;
}

namespace Zuvo::Dadova {

// One counter of the top bar. While shown it follows the wallet, and counts when an effect asks it to.
class BaseUIHolder : public CustomBehaviour {
public:
    // Where rewards land and spends start.
    Ref<Node> currencyImageTransform;
    // Its sorting order decides whether the counter shows above a popup.
    Ref<Node> canvas;
    Ref<Text> _quantityText;

    virtual void Init();
    void OnChangeValue(int newValue);
    void PlaySound() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit BaseUIHolder(std::string currency) : _currency(std::move(currency)) {}
    void OnWalletChange(int) { Init(); }
    void Rewind(int value);

private:
    std::string _currency;
    // Where a count starts when the label is not a plain number.
    int _rewoundTo = 0;
};

class CoinUIHolder : public BaseUIHolder {
public:
    CoinUIHolder();

    void SetCoinValue() { Init(); }
    void OnCoinValueChange(int total) { OnWalletChange(total); }
    void SetCoinValueTempForAnim(int beforeAnimValue);
    void SetCoinSortingOrder(int sortingOrder) { canvas->SetSortingOrder(sortingOrder); }
};

class GemUiHolder : public BaseUIHolder {
public:
    GemUiHolder();

    void SetGemValue() { Init(); }
    void OnGemValueChange(int total) { OnWalletChange(total); }
    void SetGemValueTempForAnim(int beforeAnimValue) { Rewind(beforeAnimValue); }
    void SetGemSortingOrder(int sortingOrder) { canvas->SetSortingOrder(sortingOrder); }
};

class StarUIHolder : public BaseUIHolder {
public:
    StarUIHolder();

    Ref<Text> _levelText;
    Ref<Text>& _progressText = _quantityText;
    Ref<UIPerfectFill> _UIPerfectFill;

    void Init() override { SetXpValue(); }
    void SetXpValue();
    void OnXPValueChange(int total) { OnWalletChange(total); }
    void SetStarValueTempForAnim(int beforeAnimValue) { Rewind(beforeAnimValue); }
    void SetXPSortingOrder(int sortingOrder) { canvas->SetSortingOrder(sortingOrder); }
    void OnXpClick();

    void OnStart() override { Init(); }
};

}  // namespace Zuvo::Dadova
