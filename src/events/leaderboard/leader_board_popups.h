#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::NewLeaderboard {

struct EventData;

// Pays the reward of an ended event.
class LeaderBoardResultPopup : public Dadova::BaseView {
public:
    using BaseView::ShowView;
    void ShowView(std::string eventId);
    void SetView();
    void OnClaimButtonClick();

    Ref<Image> _rewardImage;
    Ref<Text> _rewardText, rankText;

private:
    std::string _eventId;
};

class LeaderBoardRulesPopup : public Dadova::BaseView {
public:
    using BaseView::ShowView;
    void ShowView(const EventData& event);
    void CloseButtonClick() { OnCloseButtonClick(); }

    // What scores in this event.
    Ref<Text> scoringText;
    // The extra rule of the coin event.
    Ref<Node> _ruleGO;
};

}  // namespace Zuvo::NewLeaderboard
