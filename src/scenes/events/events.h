#pragma once

#include "core/behaviour.h"

namespace Zuvo::NewLeaderboard {
struct LeaderBoardEventDataSO;
}

// What the live events add to Home.
namespace Zuvo::Dadova {

// The managers of all five features, with their tuning, under the kept library.
void AddEventManagers(Node& kept);
void AddEventsPage(Node& page);
void AddEventViews(Node& popups);
// These give two of Home's buttons their countdowns.
void AddFortuneCountdown(Node& button);
void AddAdPassCountdown(Node& button);

void AddFortuneRoom(Node& popups);
void AddLeaderboardViews(Node& popups);
void AddAdPassView(Node& popups);
void AddWelcomeBackView(Node& popups);
NewLeaderboard::LeaderBoardEventDataSO DescribeLeaderboards();

}  // namespace Zuvo::Dadova
