/*
 * Collects the settings of an offline match from toggles, colours and name fields, and hands them
 * to GameManager. The toggles are the source for the rules and the number of players, so
 * GetGameData reads them afresh at the start. Colours are kept as ids in seat order in playerIds,
 * which SetUI rebuilds and GetFirstSeatColor turns back into an index. Team play goes with four
 * players, so the toggle handlers keep those two choices in step.
 */
#include "screens/home/offline_play_selection_view.h"

#include <algorithm>

#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match/turns/game_manager.h"
#include "screens/common/open_view.h"
#include "screens/home/player_selection_ui.h"
#include "screens/match/rule_popups.h"
#include "screens/top_bar/top_bar.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kColors = 4;

}  // namespace

void OfflinePlaySelectionView::ShowView() {
    BaseView::ShowView();
    InScene<TopBar>().SetTopBar(false, true, false, true);
    SetDefaultData();
}

void OfflinePlaySelectionView::HideView() {
    InScene<TopBar>().SetTopBar(true, true, true, true);
    BaseView::HideView();
    GetNode().SetActive(false);
}

void OfflinePlaySelectionView::OnPlayerModeChange(int playerCount) {
    PlayClick();
    if (playerCount == 2)
        OnSelectTwoPlayerMode();
    if (playerCount == 3)
        OnSelectThreePlayerMode();
    // The first player keeps the colour picked for them; the others are seated round it again.
    if (playerCount >= 2 && playerCount <= kColors)
        SetTokenColor(0, GetFirstSeatColor());
    // Row indexes count from 0, so 3 players show rows 0, 1 and 2.
    for (const auto& row : playerSelectionUIList)
        row->GetNode().SetActive(row->index < playerCount);
}

void OfflinePlaySelectionView::OnSelectTwoPlayerMode() {
    // Acts only if the toggle is now on, so switching away from two players leaves the team choice
    // alone.
    if (_twoPlayerToggle->IsOn())
        _teamUpToggle->SetOn(false);
}

void OfflinePlaySelectionView::OnSelectThreePlayerMode() {
    if (_threePlayerToggle->IsOn())
        _teamUpToggle->SetOn(false);
}

void OfflinePlaySelectionView::OnChangeTeamUpValue() {
    PlayClick();
    if (!_teamUpToggle->IsOn())
        return;
    InHome<GameManager>().gameData.playMode = PlayMode::Team;
    // Teams need four seats, so choosing them also selects the four-player toggle.
    _fourPlayerToggle->SetOn(true);
}

void OfflinePlaySelectionView::OnStartButtonClick() {
    PlayClick();
    InHome<GameManager>().LoadOfflineGame(GetGameData(), GetSelectionData());
}

void OfflinePlaySelectionView::OnClassicButtonClick() {
    PlayClick();
}

void OfflinePlaySelectionView::OnClassicInfoButtonClick() {
    ClickAndShow<ClassicRulePopup>();
}

void OfflinePlaySelectionView::OnSpanishInfoButtonClick() {
    ClickAndShow<SpanishRulePopup>();
}

// Two players sit opposite each other. More take consecutive colours, round the table from the picker.
std::vector<int> OfflinePlaySelectionView::FindAllIndex(int playerIndex, int colorIndex) const {
    const int seats = SeatCount(GetPlayMode());
    // With 4 colours a step of 2 lands on the opposite one: a first player on colour 3 puts the
    // second on (3 + 2) % 4 = 1.
    const int step = seats == 2 ? 2 : 1;
    std::vector<int> indexes;
    // Counts seats onward from the picker, and adding seats keeps the remainder from going
    // negative. With 3 seats, player 1 picking colour 2 gives 0, 2 and 3 for seats 0 to 2.
    for (int seat = 0; seat < seats; ++seat)
        indexes.push_back((colorIndex + step * ((seat - playerIndex + seats) % seats)) % kColors);
    return indexes;
}

void OfflinePlaySelectionView::SetUI(const std::vector<int>& indexes) {
    playerIds.clear();
    for (std::size_t seat = 0; seat < indexes.size(); ++seat) {
        // One index picks both the id and the sprites, so playerIdList and _pawnColors must list
        // the colours in the same order.
        playerIds.push_back(playerIdList.at(indexes[seat]));
        playerSelectionUIList.at(seat)->baseColor->SetSprite(_pawnColors.at(indexes[seat]).baseSprite);
        playerSelectionUIList.at(seat)->themeColor->SetSprite(_pawnColors.at(indexes[seat]).themeSprite);
    }
}

int OfflinePlaySelectionView::GetFirstSeatColor() const {
    // Before the first seating, or for an id not in the list, colour 0 is used.
    if (playerIds.empty())
        return 0;
    const auto found = std::ranges::find(playerIdList, playerIds.front());
    return found == playerIdList.end() ? 0 : static_cast<int>(found - playerIdList.begin());
}

std::vector<std::string> OfflinePlaySelectionView::GetUserNames() const {
    std::vector<std::string> names;
    for (const Ref<InputField>& field : _userNameInputFieldTexts) {
        // Disabled fields are skipped, so the result can be shorter than the field list. An empty
        // field gives its placeholder as the name.
        if (field->IsEnabled())
            names.push_back(field->GetText().empty() ? field->placeholder->GetText() : field->GetText());
    }
    return names;
}

GameData OfflinePlaySelectionView::GetGameData() const {
    // The team toggle outranks the player count, and any choice but classic means Spanish.
    return {_classicToggle->IsOn() ? GameMode::Classic : GameMode::Spanish,
            _teamUpToggle->IsOn() ? PlayMode::Team : GetPlayMode()};
}

// Never gives Team, so FindAllIndex takes its seats from the player toggles alone; None means that
// no toggle is on.
PlayMode OfflinePlaySelectionView::GetPlayMode() const {
    if (_twoPlayerToggle->IsOn())
        return PlayMode::TwoPlayer;
    if (_threePlayerToggle->IsOn())
        return PlayMode::ThreePlayer;
    return _fourPlayerToggle->IsOn() ? PlayMode::FourPlayer : PlayMode::None;
}

}  // namespace Zuvo::Dadova
