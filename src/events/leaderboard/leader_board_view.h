#pragma once

#include "core/shell/base_view.h"
#include "events/leaderboard/player_bar.h"

namespace Zuvo::NewLeaderboard {

// An event's board: the bots and the player by rank, with the player's row pinned while it is out of sight.
class LeaderBoardView : public Dadova::BaseView {
public:
    using BaseView::ShowView;
    void ShowView(std::string event);
    void HideView() override;

    void SetView();
    void SortPlayerData();
    void SetAllPlayers();
    void SetTopView();
    void HideFixedRankBar();
    void OnEventComplete();
    void OnInfoButtonClick();

    Sprite localPlayerBarBG, localPlayerScoreBG;
    Template<PlayerBar> playerBarTemplate;
    // Rows are placed by hand, so that a long list needs no layout while it scrolls.
    float rowPitch = 0;
    Ref<ScrollView> viewPort;
    Ref<Node> container;
    Ref<PlayerBar> localPlayerBar;
    Ref<Image> eventBanner, eventIcon;
    Ref<Text> eventName, eventRule, timerText;

private:
    Task StartEventTimer();
    Task DetectCurrentPlayerInLeaderBoard();
    PlayerBar& GetRow(std::size_t index);

    std::string eventId;
    // In board order.
    std::vector<PlayerProfile::PlayerData> playerDataList;
    // A pool: rows are hidden, never destroyed.
    std::vector<Ref<PlayerBar>> playerBarList;
    Ref<PlayerBar> localplayerBarInScroll;
};

}  // namespace Zuvo::NewLeaderboard
