/*
 * Fills seats as players join and shows the current room's name as the code. In the team lobby the
 * second join swaps the two views and starts the countdown, which just updates its label.
 */
#include "online/lobby/simple_lobbies.h"

#include "engine/ui/text.h"
#include "online/room_service.h"

namespace Zuvo::Dadova {
namespace {

void ShowRoomCode(Text& label) {
    label.SetPlainText(Rooms().IsInRoom() ? Rooms().GetRoom()->name : "");
}

}  // namespace

void FriendsPopup::ShowView() {
    SetView();
    BaseView::ShowView();
}

void FriendsPopup::SetView() {
    ShowRoomCode(*_roomCodeText);
}

void FriendsPopup::Seat(int seat, const PlayerProfile::PlayerData& player) {
    _playerImageAndTextsList.at(seat).Show(player);
    // The first seat has no waiting object, so the indexes shift by one: seat 3 hides entry 2.
    if (seat > 0)
        waitingObjects.at(seat - 1)->SetActive(false);
}

void TeamUpPopup::SetView() {
    beforeJoin->SetActive(true);
    afterJoin->SetActive(false);
    ShowRoomCode(*_roomCodeText);
}

void TeamUpPopup::OnFirstPlayerJoin(const PlayerProfile::PlayerData& player) {
    _playerImageAndTextsList.at(0).Show(player);
    // This returns to the view before joining, so it must not follow the second join.
    SetView();
}

void TeamUpPopup::OnSecondPlayerJoin(const PlayerProfile::PlayerData& player) {
    _playerImageAndTextsList.at(1).Show(player);
    afterJoin->SetActive(true);
    beforeJoin->SetActive(false);
    StartMatchTimer();
}

void TeamUpPopup::StartMatchTimer() {
    // Stops an earlier countdown, so that two never write to the label in turn.
    StopTask(_timer);
    _timer = StartTask(StartTimer());
}

void TeamUpPopup::SetTimerText(int seconds) {
    _timerText->SetNumber(seconds);
}

Task TeamUpPopup::StartTimer() {
    // From 3 the label shows 2, 1, 0, a second apart.
    for (int left = _matchMakingTime; left > 0;) {
        co_await RealSeconds(1);
        SetTimerText(--left);
    }
}

}  // namespace Zuvo::Dadova
