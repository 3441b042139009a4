/*
 * Lays out one event's tile according to the event's state. SetButton stores the id, asks the
 * leaderboard handler for the state and picks a layout; the upcoming and running layouts each
 * start a countdown. The countdown to the start ends by reporting to the handler, which has the
 * page rebuild its tiles, while the countdown to the end turns this same tile into a completed
 * one. SetButton has to come first, since the layouts, countdowns and clicks read the id that it
 * stores.
 */
#include "events/leaderboard/event_button.h"

#include "core/time/custom_timer.h"
#include "core/utility.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/countdown.h"
#include "events/leaderboard/event_view.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "events/leaderboard/leader_board_popups.h"
#include "events/leaderboard/leader_board_view.h"
#include "screens/common/open_view.h"

namespace Zuvo::NewLeaderboard {

void EventButton::SetButton(const std::string& eventId) {
    eventID = eventId;
    switch (Leaderboards().GetEventStats(eventId)) {
        case EventStats::Upcoming:
            return SetUpcomingEventData();
        case EventStats::Running:
            return SetRunningEventData();
        case EventStats::Complete:
            return SetCompleteEventData();
    }
}

void EventButton::SetJoined(bool isJoined) {
    startInParent->SetActive(!isJoined);
    rankBase->SetActive(isJoined);
    rewardBase->SetActive(isJoined);
    eventButton->SetInteractable(isJoined);
}

// A rank without a reward still changes the heading, but the quantity and picture keep what they
// showed before.
void EventButton::ShowReward(int rank, const char* headingTerm) {
    rewardHeading->SetTerm(headingTerm);
    if (const RewardDetails* reward = Leaderboards().leaderBoardRewardDataSO.GetRewards(rank, eventID)) {
        rewardQuantityText->SetNumber(reward->RewardQuantity);
        rewardSprite->SetSprite(reward->RewardImage);
    }
}

void EventButton::SetUpcomingEventData() {
    SetJoined(false);
    StartUpcomingEventTimer();
}

void EventButton::SetRunningEventData() {
    SetJoined(true);
    ShowReward(1, "Event top prize");
    StartRunningEventTimer();
}

void EventButton::SetCompleteEventData() {
    // With nothing to claim, the event leaves the joined list and the page destroys this tile, so
    // the layout below is skipped.
    if (!Leaderboards().IsRewardAvailable(eventID)) {
        Leaderboards().RemoveActiveEvent(eventID);
        return InScene<EventView>().RemoveEventButton(eventID);
    }
    const int rank = Leaderboards().GetLocalPlayerRank(eventID);
    SetJoined(true);
    rankText->SetNumber(rank);
    ShowReward(rank, "Event prize");
    timerText->SetTerm("Event Completed");
}

void EventButton::StartUpcomingEventTimer() {
    // Stopping the earlier countdown keeps a repeated call from leaving two of them writing to the
    // same text.
    StopTask(upcomingEventTimerCO);
    upcomingEventTimerCO = StartTask(CountDownToStart());
}

void EventButton::StartRunningEventTimer() {
    StopTask(runningEventTimerCO);
    runningEventTimerCO = StartTask(CountDownToEnd());
}

Task EventButton::CountDownToStart() {
    // The date is copied because the wait spans many ticks, and a reload replaces the list that
    // the event lives in.
    const DateTime start = Leaderboards().RequireEvent(eventID).startDate;
    for (; !CustomTimer::HasReached(start); co_await RealSeconds(kCountdownTick))
        ShowCountdown(*timerText, GetTimeLeft(start), Utility::GetCountdownText);
    // This rebuilds the page and destroys this tile, so it has to stay the last step.
    Leaderboards().OnEventStart(eventID);
}

Task EventButton::CountDownToEnd() {
    const DateTime end = Leaderboards().RequireEvent(eventID).endDate;
    for (; !CustomTimer::HasReached(end); co_await RealSeconds(kCountdownTick)) {
        ShowCountdown(*timerText, GetTimeLeft(end), Utility::GetCountdownText, {.term = "Ends in :"});
        // Opening the board moves the bots on, and with them the rank.
        rankText->SetNumber(Leaderboards().GetLocalPlayerRank(eventID));
    }
    SetCompleteEventData();
}

void EventButton::OnEventButtonClick() {
    InScene<LeaderBoardView>().ShowView(eventID);
}

void EventButton::OnInfoButtonClick() {
    InScene<LeaderBoardRulesPopup>().ShowView(Leaderboards().RequireEvent(eventID));
}

}  // namespace Zuvo::NewLeaderboard
