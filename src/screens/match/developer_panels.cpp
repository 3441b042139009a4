/*
 * Lets a developer steer a match: one panel supplies typed dice faces, the other writes a typed
 * number to the wallet. GetRequestedFace reads the fields when it is asked, so nothing is stored
 * between typing and rolling. SetDropDown has to run before OnSetButtonClick, which looks for its
 * currency among the toggles built there.
 */
#include "screens/match/developer_panels.h"

#include <charconv>

#include "core/enum_name.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace Zuvo::Dadova {

void DiceTestUI::OnStart() {
    *pawnPos = pawnPosField;
}

// The dice take the faces as they are typed.
std::optional<int> DiceTestUI::GetRequestedFace(int die) const {
    // A die without a field, such as index 2 with two fields, has no requested face.
    return die < std::ssize(dicesTexts) ? Dice::ParseValue(dicesTexts[die]->GetText()) : std::nullopt;
}

void DiceTestUI::OnClearButtonClick() {
    Log::Info("Clear");
    pawnPosField->SetText("");
    for (const auto& field : dicesTexts)
        field->SetText("");
}

void TestInputView::SetDropDown() {
    for (const CurrencyType type : currencyTypes)
        _currencyDropDown.emplace_back(addOption(NameOf(type)));
    // Needs at least one entry in currencyTypes, since front() of an empty list is undefined.
    _currencyDropDown.front()->SetOn(true);
}

void TestInputView::OnSetButtonClick() {
    const std::string& text = currencyValue->GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int: "12a" stops at the a, "+5" does not parse and a number
    // beyond int sets the error. In these cases the wallet stays as it was.
    if (error != std::errc() || end != text.data() + text.size())
        return;
    // Option i stands for currencyTypes[i], the order in which SetDropDown added them.
    for (std::size_t i = 0; i < _currencyDropDown.size(); ++i) {
        if (!_currencyDropDown[i]->IsOn())
            continue;
        Log::Info(text + " for option " + std::to_string(i) + " of " +
                  std::to_string(_currencyDropDown.size()));
        Wallet().SetRewardValue(NameOf(currencyTypes[i]), value);
    }
}

}  // namespace Zuvo::Dadova
