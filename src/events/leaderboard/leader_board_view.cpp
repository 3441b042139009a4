/*
 * Builds an event's board from the joined event's bots and the local player, and keeps its
 * countdown and pinned row up to date while it is open. Showing it refreshes the event's data,
 * sorts the bots, inserts the player at the handler's rank and fills a pool of rows in that order.
 * Two tasks then run until the view is hidden: one counts down to the end and offers the reward,
 * the other swaps the pinned row in and out as the list scrolls.
 */
#include "events/leaderboard/leader_board_view.h"

#include <algorithm>

#include "core/lookup.h"
#include "core/shell/back_handler.h"
#include "core/time/custom_timer.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/countdown.h"
#include "events/counters.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "events/leaderboard/leader_board_popups.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::NewLeaderboard {

using PlayerProfile::PlayerData;

void LeaderBoardView::ShowView(std::string event) {
    eventId = std::move(event);
    Counters::HideAll();
    // Also for an ended event, whose final order must agree with the rank that its reward goes by.
    Leaderboards().UpdateEventData(eventId);
    SetView();
    ShowView();
    viewPort->SetOffset(0);
    GetBackHandler()->screenCarouselCanvas->SetVisible(false);

    // Showing the board again without hiding it first would otherwise leave the earlier countdown
    // and row check running beside the new ones.
    StopAllTasks();
    StartTask(StartEventTimer());
    StartTask(DetectCurrentPlayerInLeaderBoard());
    Leaderboards().OnLeaderboardVisited(eventId);
}

void LeaderBoardView::HideView() {
    GetBackHandler()->screenCarouselCanvas->SetVisible(true);
    StopAllTasks();
    Counters::Restore();
    BaseView::HideView();
}

void LeaderBoardView::SetView() {
    SortPlayerData();
    SetAllPlayers();
    SetTopView();
}

void LeaderBoardView::SortPlayerData() {
    LeaderBoardEventHandler& events = Leaderboards();
    playerDataList.clear();
    if (ActiveEventData* joined = events.GetActiveEventData(eventId)) {
        joined->livePlayerDatas.clear();
        Log::Info("Fetche Online PlayerData Here");
        for (const CurrentBotDetails& bot : joined->botDataList)
            playerDataList.push_back(bot.playerData);
    }
    // Highest first by pairwise exchanges, which also decides where bots of equal score stand.
    const std::string& statistic = events.RequireEvent(eventId).statisticName;
    // Not a stable sort: bots A with 5, B with 5 and C with 9 end as C, B, A, because C trades
    // places with A. Another sorting method could place equal bots differently.
    for (auto i = playerDataList.begin(); i != playerDataList.end(); ++i) {
        for (auto j = std::next(i); j != playerDataList.end(); ++j) {
            if (j->GetLeaderBoardStatsById(statistic) > i->GetLeaderBoardStatsById(statistic))
                std::iter_swap(i, j);
        }
    }
    // The rank counts from 1 and the list from 0, so rank 3 goes in at index 2, behind two bots.
    // The player is left out of the sort so that the board shows the handler's rank, ties
    // included. The rank may be at most one more than the number of bots.
    playerDataList.insert(playerDataList.begin() + (events.GetLocalPlayerRank(eventId) - 1),
                          InHome<PlayerProfile::PlayerProfileManager>().GetPlayerData());
}

void LeaderBoardView::SetAllPlayers() {
    for (std::size_t i = 0; i < playerDataList.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        PlayerBar& row = GetRow(i);
        row.ShowBar();
        row.SetPlayerBar(rank, playerDataList[i], eventId);
        if (playerDataList[i].id != PlayerData::kLocalPlayerId)
            continue;
        localplayerBarInScroll = row;
        localPlayerBar->SetPlayerBar(rank, playerDataList[i], eventId);
        // Both backgrounds must come after SetPlayerBar, which puts the default ones back while
        // canSetBg is set. That same reset lets this row serve a bot in a later fill.
        row.SetBackGroundForLocalPlayer(localPlayerBarBG);
        row.SetBackGroundScoreForLocalPlayer(localPlayerScoreBG);
    }
    // Rows left from a longer board: with 50 in the pool and 30 players, indexes 30 to 49 are
    // hidden.
    for (std::size_t i = playerDataList.size(); i < playerBarList.size(); ++i)
        playerBarList[i]->HideBar();
    // With room for the pinned row below the last.
    container->Size(kFill, rowPitch * static_cast<float>(playerDataList.size() + 1));
}

// Adds at most one row, so the index may not go beyond the pool's size; SetAllPlayers keeps to
// this by asking for 0, 1, 2 and so on. A row's place depends only on its index, for example 240
// for index 3 at a pitch of 80, so it is set once and holds for every later fill.
PlayerBar& LeaderBoardView::GetRow(std::size_t index) {
    if (index == playerBarList.size()) {
        PlayerBar& row = EngineInstantiate(playerBarTemplate, *container);
        row.GetNode().At(Anchor::Top, {0, rowPitch * static_cast<float>(index)});
        playerBarList.emplace_back(row);
    }
    return *playerBarList[index];
}

void LeaderBoardView::SetTopView() {
    if (const LeaderBoardEventDetails* look =
            Leaderboards().leaderBoardEventSO.GetLeaderBoardEventByEventID(eventId)) {
        eventBanner->SetSprite(look->eventBannerSprite);
        eventIcon->SetSprite(look->eventScoreSprite);
        eventName->SetTerm(look->eventName);
        eventRule->SetTerm(look->eventRule);
    }
}

// The countdown is written before the first wait, so the text is right as soon as the task runs.
// For an event that has already ended the loop is skipped and the completion step follows
// directly.
Task LeaderBoardView::StartEventTimer() {
    const DateTime end = Leaderboards().RequireEvent(eventId).endDate;
    for (; !CustomTimer::HasReached(end); co_await RealSeconds(kCountdownTick))
        ShowCountdown(*timerText, GetTimeLeft(end), Utility::GetCountdownText);
    OnEventComplete();
}

void LeaderBoardView::OnEventComplete() {
    timerText->SetTerm("Event Complete");
    if (Leaderboards().IsRewardAvailable(eventId))
        InScene<LeaderBoardResultPopup>().ShowView(eventId);
}

// Has no end of its own; StopAllTasks stops it when the view is hidden or shown anew.
Task LeaderBoardView::DetectCurrentPlayerInLeaderBoard() {
    for (;; co_await Seconds(kCountdownTick))
        HideFixedRankBar();
}

// The row counts as in sight while its centre lies inside the viewport, so the pinned copy appears
// once more than about half of it has scrolled out. Before the first fill there is no row to
// check.
void LeaderBoardView::HideFixedRankBar() {
    if (!localplayerBarInScroll)
        return;
    const Vec2 row = localplayerBarInScroll->GetNode().GetWorldRect().GetCenter();
    viewPort->GetNode().GetWorldRect().Contains(row) ? localPlayerBar->HideBar() : localPlayerBar->ShowBar();
}

void LeaderBoardView::OnInfoButtonClick() {
    InScene<LeaderBoardRulesPopup>().ShowView(Leaderboards().RequireEvent(eventId));
}

}  // namespace Zuvo::NewLeaderboard
