/*
 * Builds the page of event tiles, always from scratch through SetView, which runs when the
 * leaderboard data loads, when the page is shown again and when an event starts. It destroys the
 * old tiles, joins what is running, then spawns a tile for each joined event and one for the next
 * upcoming event. Each tile then looks after itself and may ask the page to remove it.
 */
#include "events/leaderboard/event_view.h"

#include "core/event_manager.h"
#include "core/id_lookup.h"
#include "events/leaderboard/leader_board_event_handler.h"

namespace Zuvo::NewLeaderboard {

void EventView::OnEnable() {
    EventManager::onLeaderBoardDataLoad->Subscribe(Bind(*this, &EventView::SetView));
    // The tiles' countdowns stopped with the page.
    if (isSet)
        SetView();
}

void EventView::OnDisable() {
    EventManager::onLeaderBoardDataLoad->Unsubscribe(Bind(*this, &EventView::SetView));
}

void EventView::OnStart() {
    // The data may have loaded before this page subscribed; isSet keeps the tiles from being built
    // twice.
    if (!isSet && Leaderboards().HasData())
        SetView();
}

void EventView::SetView() {
    Log::Info("EventViewSetteed");
    for (const Ref<EventButton>& tile : std::exchange(eventButtonList, {}))
        Destroy(tile.Get());
    // One may have begun during a match, when no tile was counting down to it.
    Leaderboards().JoinRunningEvents();
    SpawnStartedEvents();
    SpawnUpcomingEvents();
    isSet = true;
}

void EventView::SpawnStartedEvents() {
    // Goes by ids rather than by the records, because a completed event without a reward removes
    // itself from activeEventDataList while its tile is being set up.
    for (const std::string& eventId : IdsOf(Leaderboards().activeEventDataList, &ActiveEventData::eventId))
        SpawnEvent(eventId);
    RefreshHeadings();
}

void EventView::SpawnUpcomingEvents() {
    if (const std::string eventId = Leaderboards().GetUpcomingEventId(); !eventId.empty())
        Spawn(eventId, *upcomingEventContainer);
    RefreshHeadings();
}

void EventView::SpawnEvent(const std::string& eventId) {
    Spawn(eventId, *startedEventContainer);
}

void EventView::Spawn(const std::string& eventId, Node& container) {
    EventButton& tile = Instantiate(Leaderboards().leaderBoardEventSO.GetEventButton(eventId), container);
    tile.GetNode().SetName(eventId);
    // The tile is listed before SetButton runs, since SetButton may call RemoveEventButton at
    // once, and that finds tiles only through this list.
    eventButtonList.emplace_back(tile);
    tile.SetButton(eventId);
}

void EventView::OnEventStart(std::string) {
    SetView();
}

void EventView::RemoveEventButton(const std::string& eventId) {
    if (const Ref<EventButton> tile = GetButton(eventId)) {
        std::erase(eventButtonList, tile);
        Destroy(tile.Get());
        RefreshHeadings();
    }
}

Ref<EventButton> EventView::GetButton(const std::string& eventId) const {
    for (const Ref<EventButton>& tile : eventButtonList) {
        if (tile->eventID == eventId)
            return tile;
    }
    return nullptr;
}

void EventView::RefreshHeadings() {
    upcomingEventGO->SetActive(upcomingEventContainer->GetChildCount() > 0);
    noEventAvailableGO->SetActive(eventButtonList.empty());
}

}  // namespace Zuvo::NewLeaderboard
