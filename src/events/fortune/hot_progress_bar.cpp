/*
 * Lays out a marker for each round on a strip and slides the strip left until the active marker
 * stands where the first one began. Init has to come first: it creates the markers and stores the
 * resting position from which slides are measured, and Reset reuses both. The active round is not
 * kept here but in the manager's activeLevel, which counts from 1.
 */
#include "events/fortune/hot_progress_bar.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "events/fortune/hot_reward.h"

namespace Zuvo::FortuneRoom {
namespace {

constexpr float kSlideSpeed = 450;

}  // namespace

void RoundState::SetRoundNumber(int round) {
    roundNumberText->SetNumber(round);
}

void HotLevel::SetLevel(int number) {
    level = number;
    // The hidden looks are numbered too, so a later change of look needs no update.
    for (const Ref<RoundState>& look : {_previousRoundState, _currentRoundState, _upcomingRoundState})
        look->SetRoundNumber(number);
}

void HotLevel::SetLucky(bool isLucky) {
    isLuckyRound = isLucky;
    for (const Ref<RoundState>& look : {_previousRoundState, _currentRoundState, _upcomingRoundState})
        look->SetRoundJackPot(isLucky);
}

void HotLevel::ShowOnly(const Ref<RoundState>& shown) {
    for (const Ref<RoundState>& look : {_previousRoundState, _currentRoundState, _upcomingRoundState})
        look->GetNode().SetActive(look == shown);
    shown->SetRoundJackPot(isLuckyRound);
}

void HotProgressBar::Init() {
    GenerateLevels(Room().activeDataset->GetTotalLevels());
    SetJackpotRounds(Room().activeDataset->GetJackpotRoundList());
    SetDefaultPosition();
}

void HotProgressBar::GenerateLevels(int totalLevel) {
    // Must be read before the first slide moves the strip.
    _defaultAnchorPosition = _hotLevelsRectTransfrom->GetPosition();
    for (int i = 0; i < totalLevel; ++i) {
        HotLevel& marker = Instantiate(_hotLevelTemplate, *_hotLevelsRectTransfrom);
        _defaultLevelSize = marker.GetDefaultSize();
        marker.SetLevel(i + 1);
        // With a width of 100 and a spacing of 27, the third marker stands at x = 254. Its y stays
        // as the template has it.
        marker.SetLevelLocalPosition((_defaultLevelSize.x + _spacing) * static_cast<float>(i),
                                     marker.GetLocalPosition().y);
        marker.ShowUpcomingLevelUI();
        _hotLevelsList.emplace_back(marker);
    }
}

void HotProgressBar::SetJackpotRounds(const std::vector<int>& rounds) {
    for (const Ref<HotLevel>& marker : _hotLevelsList)
        marker->SetLucky(std::ranges::count(rounds, marker->GetLevel()) > 0);
}

void HotProgressBar::SetDefaultPosition() {
    _hotLevelsRectTransfrom->SetPosition(_defaultAnchorPosition);
}

void HotProgressBar::Reset() {
    // A slide left over from the last run would otherwise go on moving the strip. The manager's
    // activeLevel must already be that of the new run, since the last call here reads it.
    StopAllTasks();
    SetDefaultPosition();
    SetJackpotRounds(Room().activeDataset->GetJackpotRoundList());
    for (const Ref<HotLevel>& marker : _hotLevelsList)
        marker->ShowUpcomingLevelUI();
    ShowActiveRound();
}

void HotProgressBar::SetNextLevel() {
    _activeLevelGlow->SetActive(false);
    // Comes before the increment, because GetActiveMarker follows activeLevel and would already
    // return the next marker. This must not be called on the last round, where the lookup after
    // the increment would throw.
    GetActiveMarker().ShowLevelCompletedUI();
    ++Room().activeLevel;
    MovePosition();
}

bool HotProgressBar::IsLastLevel() const {
    return Room().activeLevel == Room().activeDataset->GetTotalLevels();
}

void HotProgressBar::MovePosition() {
    StopAllTasks();
    StartTask(Slide());
}

Task HotProgressBar::Slide() {
    // With the strip resting at x = 0 and the active marker at 254, the strip has to reach -254.
    const float target = _defaultAnchorPosition.x - GetActiveMarker().GetLocalPosition().x;
    for (Vec2 position = _hotLevelsRectTransfrom->GetPosition(); position.x > target; co_await NextFrame()) {
        // The max stops a long frame from carrying the strip past its target.
        position.x = std::max(target, position.x - kSlideSpeed * Time::Delta());
        _hotLevelsRectTransfrom->SetPosition(position);
    }
    ShowActiveRound();
}

void HotProgressBar::ShowActiveRound() {
    GetActiveMarker().ShowActiveLevelUI();
    _activeLevelGlow->SetActive(true);
}

HotLevel& HotProgressBar::GetActiveMarker() const {
    return *_hotLevelsList.at(Room().activeLevel - 1);
}

}  // namespace Zuvo::FortuneRoom
