#pragma once

#include <string>
#include <vector>

#include "core/behaviour.h"
#include "core/wallet/reward_data.h"
#include "engine/core/app_local.h"
#include "match/dice/dice.h"

namespace Zuvo::Dadova {

// For developers: fields whose values the next rolls take.
class DiceTestUI : public CustomBehaviour, public IRequestedFaces {
public:
    static inline AppLocal<Ref<InputField>> pawnPos;

    std::vector<Ref<InputField>> dicesTexts;
    Ref<InputField> pawnPosField;

    void OnClearButtonClick();
    std::optional<int> GetRequestedFace(int die) const override;

    void OnStart() override;
};

// For developers: sets a balance.
class TestInputView : public Component {
public:
    std::vector<CurrencyType> currencyTypes;
    // Adds one option, with this label, to the choice of currencies.
    std::function<Toggle&(const std::string& label)> addOption;
    Ref<InputField> currencyValue;

    void SetDropDown();
    void OnSetButtonClick();

private:
    std::vector<Ref<Toggle>> _currencyDropDown;
};

}  // namespace Zuvo::Dadova
