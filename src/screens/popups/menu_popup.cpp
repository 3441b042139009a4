/*
 * Fills the match menu from a copy of the running match's data and lights the tokens of the
 * colours in play. Showing refreshes everything first, and hiding gives the game view its menu
 * button back. Each button that leads to another popup hides this one before it opens the next.
 */
#include "screens/popups/menu_popup.h"

#include "engine/ui/text.h"
#include "match/lookup.h"
#include "match/results/winning_reward_handler.h"
#include "match/seat_colors.h"
#include "match/seats/base_player.h"
#include "match/seats/base_player_manager.h"
#include "match/turns/game_manager.h"
#include "screens/common/open_view.h"
#include "screens/match/game_play_view.h"
#include "screens/match/rule_popups.h"
#include "screens/popups/quit_popup.h"
#include "screens/popups/setting_popup.h"

namespace Zuvo::Dadova {

void MenuPopup::ShowView() {
    // Copied before SetView, which reads the stake, the mode and the variant from it.
    _gameData = InHome<GameManager>().gameData;
    SetView();
    BaseView::ShowView();
}

void MenuPopup::HideView() {
    BaseView::HideView();
    InScene<GamePlayView>().ShowMenuButton();
}

void MenuPopup::SetView() {
    _rewardText->SetNumber(InHome<WinningRewardHandler>().GetWinningBetAmount(_gameData, 0));
    // A play mode without a term gets an empty caption, not a lookup of an empty term.
    _modeText->SetText(GetModeText().empty() ? Caption() : Term(GetModeText()));
    _localize->SetTerm(_gameData.gameMode == GameMode::Spanish ? "Spanish" : "Classic");
    SetToken();
}

std::string MenuPopup::GetModeText() const {
    switch (_gameData.playMode) {
        case PlayMode::TwoPlayer:
            return "2P Mode";
        case PlayMode::ThreePlayer:
            return "3P Mode";
        case PlayMode::FourPlayer:
            return "4P Mode";
        case PlayMode::Team:
            return "Team Mode";
        default:
            return "";
    }
}

// The colours at the table, whichever they are: a pass-and-play pair may be any two.
void MenuPopup::SetToken() {
    // All go dark first, since tokens lit by an earlier showing would otherwise stay on.
    for (const Ref<Node>& token : _tokenList)
        token->SetActive(false);
    for (const BasePlayer* seat : SeatList().GetSeats())
        _tokenList.at(ColorIndex(seat->GetColorId().stringId))->SetActive(true);
}

void MenuPopup::OnSettingButtonClick() {
    HideView();
    ClickAndShow<SettingPopup>();
}

void MenuPopup::OnBackButtonClick() {
    HideView();
    ClickAndShow<QuitPopup>();
}

void MenuPopup::OnInfoButtonClick() {
    HideView();
    // A mode that is neither of the two opens no rules.
    if (_gameData.gameMode == GameMode::Spanish)
        ClickAndShow<SpanishRulePopup>();
    if (_gameData.gameMode == GameMode::Classic)
        ClickAndShow<ClassicRulePopup>();
}

}  // namespace Zuvo::Dadova
