/*
 * Declares two lobby views that are driven from outside through one call per arriving player. The
 * callers report who joined, and the views change what they show.
 */
#pragma once

#include "core/shell/base_view.h"
#include "screens/match/player_image_and_text.h"

// Plainer lobbies that no scene holds at present.
namespace Zuvo::Dadova {

// Up to four seats, each filled by its own join call through one shared helper.
class FriendsPopup : public BaseView {
public:
    Ref<Text> _roomCodeText;
    // Indexed by seat, and must reach as far as the last seat that joins, since access is range
    // checked.
    std::vector<PlayerImageAndText> _playerImageAndTextsList;
    // Of the second, third and fourth seat.
    std::vector<Ref<Node>> waitingObjects;

    void ShowView() override;
    void SetView();
    void OnFirstPlayerJoin(const PlayerProfile::PlayerData& player) { Seat(0, player); }
    void OnSecondPlayerJoin(const PlayerProfile::PlayerData& player) { Seat(1, player); }
    void OnThirdPlayerJoin(const PlayerProfile::PlayerData& player) { Seat(2, player); }
    void OnForthPlayerJoin(const PlayerProfile::PlayerData& player) { Seat(3, player); }

private:
    void Seat(int seat, const PlayerProfile::PlayerData& player);
};

// Two team-mates, and a countdown once both are there.
class TeamUpPopup : public BaseView {
public:
    Ref<Text> _roomCodeText;
    std::vector<PlayerImageAndText> _playerImageAndTextsList;
    Ref<Node> beforeJoin;
    Ref<Node> afterJoin;
    Ref<Text> _timerText;
    // Length of the countdown in seconds; at zero or less it ends without touching the label.
    int _matchMakingTime = 0;

    void SetView();
    void OnFirstPlayerJoin(const PlayerProfile::PlayerData& player);
    void OnSecondPlayerJoin(const PlayerProfile::PlayerData& player);
    void StartMatchTimer();
    void SetTimerText(int seconds);

private:
    Task StartTimer();

    // Kept so that a restart can stop the running countdown.
    TaskHandle _timer;
};

}  // namespace Zuvo::Dadova
