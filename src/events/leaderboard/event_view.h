#pragma once

#include "events/leaderboard/event_button.h"
#include "screens/home/i_screen.h"

namespace Zuvo::NewLeaderboard {

// Home's Events page: a tile for each joined event, and one for the next to come.
class EventView : public CustomBehaviour, public IScreen {
public:
    void SetView();
    void SpawnStartedEvents();
    void SpawnUpcomingEvents();
    void SpawnEvent(const std::string& eventId);
    void OnEventStart(std::string eventId);
    void RemoveEventButton(const std::string& eventId);
    Ref<EventButton> GetButton(const std::string& eventId) const;
    void LoadScreen() override {}

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<Node> startedEventContainer, upcomingEventContainer;
    // The heading of the upcoming tile, and what shows when there is no tile at all.
    Ref<Node> upcomingEventGO, noEventAvailableGO;

private:
    void Spawn(const std::string& eventId, Node& container);
    void RefreshHeadings();

    std::vector<Ref<EventButton>> eventButtonList;
    bool isSet = false;
};

}  // namespace Zuvo::NewLeaderboard
