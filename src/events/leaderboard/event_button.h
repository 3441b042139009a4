/*
 * Declares a tile whose layout follows the state of one event, with one task handle for the
 * countdown to its start and another for the countdown to its end.
 */
#pragma once

#include "core/behaviour.h"

namespace Zuvo::NewLeaderboard {

// An event's tile on the Events page: upcoming, running or complete.
class EventButton : public CustomBehaviour {
public:
    void SetButton(const std::string& eventId);
    void SetUpcomingEventData();
    void SetRunningEventData();
    void SetCompleteEventData();
    void StartUpcomingEventTimer();
    void StartRunningEventTimer();
    void OnEventButtonClick();
    void OnInfoButtonClick();

    // Set by SetButton; the page also finds the tile by it.
    std::string eventID;
    Ref<Text> timerText, eventNameText, rewardHeading, rewardQuantityText, rankText;
    Ref<Image> rewardSprite;
    Ref<Node> rankBase, rewardBase;
    // Shown before the start.
    Ref<Node> startInParent;
    Ref<Button> eventButton;

private:
    Task CountDownToStart();
    Task CountDownToEnd();
    void SetJoined(bool isJoined);
    void ShowReward(int rank, const char* headingTerm);

    // Kept so that a countdown can be stopped before it is started anew.
    TaskHandle upcomingEventTimerCO, runningEventTimerCO;
};

}  // namespace Zuvo::NewLeaderboard
