/*
 * Adds, in developer mode only, a row of digit fields for the dice and a pawn position, and a
 * panel for setting balances, which a button in that row switches on and off. Outside that mode
 * the function returns at once and testInputView is not set here.
 */
#include "scenes/match/developer_panels.h"

#include "core/device.h"
#include "platform/settings.h"
#include "scenes/kit/controls.h"
#include "screens/match/developer_panels.h"
#include "screens/match/game_play_view.h"

namespace Zuvo::Dadova {
namespace {

InputField& AddDigitField(Node& row, std::string name, Caption placeholder, int digits) {
    InputField& field = kit::InputBox(row, std::move(name), std::move(placeholder));
    field.digitsOnly = true;
    field.characterLimit = digits;
    return field;
}

Node& AddBalancePanel(Node& hud) {
    Node& panel =
        kit::AsPanel(kit::Column(hud, "BalancePanel", {.spacing = kit::kGap, .padding = 64}).Size(900, kFit));
    auto& view = panel.SetBlocksTaps(true).Add<TestInputView>();
    view.currencyTypes = {CurrencyType::Coin, CurrencyType::Gem, CurrencyType::Xp};
    // SetDropDown takes no arguments, so the currency types and addOption have to be in place
    // before it is called. The explicit Toggle& keeps the lambda from returning by value.
    view.addOption =
        [options = Ref(kit::Row(panel, "Currency").Size(kFill, kFit))](const std::string& label) -> Toggle& {
        return kit::Choice(*options, label, label).toggle;
    };
    view.SetDropDown();
    // Nine digits give at most 999999999, which fits a signed 32-bit integer.
    view.currencyValue = AddDigitField(panel, "Value", "0", 9);
    kit::Button(panel, "Set", Term("Developer Set"), Tone::Go, Bind(view, &TestInputView::OnSetButtonClick));
    return panel;
}

}  // namespace

void AddDeveloperPanels(const MatchScene& match) {
    if (!Device().settings.isDeveloper)
        return;
    Node& row =
        kit::Row(match.hud, "DicePanel", {.spacing = 12}).Size(620, 112).At(Anchor::TopLeft, {164, 32});
    auto& dice = row.Add<DiceTestUI>();
    dice.dicesTexts = {AddDigitField(row, "Die1", "?", 1), AddDigitField(row, "Die2", "?", 1)};
    dice.pawnPosField = AddDigitField(row, "PawnPos", "#", 2);
    kit::IconButton(row, "Clear", "icons/close", Tone::Danger, Bind(dice, &DiceTestUI::OnClearButtonClick));
    Node& balances = AddBalancePanel(match.hud);
    match.view.testInputView = balances;
    // The capture refers to the node itself and not to the local name, so it still holds after
    // this function returns.
    kit::IconButton(row, "Balances", "icons/coin", Tone::Frame,
                    Guard(balances, [&balances] { balances.SetActive(!balances.IsActiveSelf()); }));
}

}  // namespace Zuvo::Dadova
