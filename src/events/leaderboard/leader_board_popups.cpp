/*
 * Fills the two popups of a leaderboard event: one shows the player's rank and pays the reward,
 * the other explains how the event scores. The result popup keeps only the event id between
 * showing and claiming, and asks the handler for the rank and the reward each time it needs them.
 * A claim pays first and then takes the event out of the handler and the event view.
 */
#include "events/leaderboard/leader_board_popups.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/leaderboard/event_view.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::NewLeaderboard {

using namespace Dadova;

void LeaderBoardResultPopup::ShowView(std::string eventId) {
    _eventId = std::move(eventId);
    SetView();
    ShowView();
}

void LeaderBoardResultPopup::SetView() {
    rankText->SetParam("VALUE", std::to_string(Leaderboards().GetLocalPlayerRank(_eventId)));
    if (const RewardDetails* reward = Leaderboards().GetLocalPlayerReward(_eventId)) {
        _rewardImage->SetSprite(reward->RewardImage);
        _rewardText->SetNumber(reward->RewardQuantity);
    }
}

// Once claimed, the event is no longer joined and has no reward.
void LeaderBoardResultPopup::OnClaimButtonClick() {
    if (const RewardDetails* row = Leaderboards().GetLocalPlayerReward(_eventId)) {
        const RewardData reward{row->rewardType, row->RewardQuantity};
        Wallet().AddRewardValue(reward.GetId(), reward.Quantity);
        // Only coins and gems are reported to analytics as a gained resource; the wallet is
        // credited for the other types too.
        if (reward.IsCoinOrGem()) {
            InLoading<Analytics::AnalyticsManager>().NodeBaseSourceResourceEvent(
                reward.GetId(), reward.Quantity, Analytics::ResourceLocation::LeaderBoard, "Reward");
        }
        Leaderboards().OnLeaderboardEventClaim(_eventId);
        // Must follow the lookup and the payment, because the reward can be found only while the
        // event is joined.
        Leaderboards().RemoveActiveEvent(_eventId);
        InScene<EventView>().RemoveEventButton(_eventId);
        Sounds().PlaySfx(SFXType::GemCollection);
    }
    HideView();
}

void LeaderBoardRulesPopup::ShowView(const EventData& event) {
    if (const auto* look = Leaderboards().leaderBoardEventSO.GetLeaderBoardEventByEventID(event.EventId))
        scoringText->SetTerm(look->eventRule);
    // Set on each showing, in both directions, so that the popup can serve one event after
    // another.
    _ruleGO->SetActive(event.EventId == "GoldEvent");
    ShowView();
}

}  // namespace Zuvo::NewLeaderboard
