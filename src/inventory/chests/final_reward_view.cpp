/*
 * Lays a chest's rewards out on cards, one per card by index, and then turns the duplicates.
 * ShowView fills the cards from the given list; TurnDuplicates later compares them with
 * ChestUnlockView's converted list, so both lists have to be in the same order.
 */
#include "inventory/chests/final_reward_view.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "engine/animation/animator.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/chests/reward_card.h"

namespace Zuvo::Dadova::ChestSystem {

void FinalRewardView::ShowView(const std::vector<RewardData>& rewards) {
    rewardDataList = rewards;
    SetView();
    BaseView::ShowView();
}

void FinalRewardView::SetView() {
    duplicateNote->SetActive(false);
    for (std::size_t i = 0; i < rewardCardList.size(); ++i) {
        // Spare cards are switched off: 3 rewards on 5 cards leave the last 2 hidden.
        rewardCardList[i]->GetNode().SetActive(i < rewardDataList.size());
        if (i < rewardDataList.size())
            rewardCardList[i]->SetRewardCard(rewardDataList[i]);
    }
}

Node& FinalRewardView::GetCardTransform(int index) const {
    return rewardCardList.at(index)->GetNode();
}

Task FinalRewardView::TurnDuplicates() {
    constexpr float kHalfTurnTime = 0.25f;
    finalRewardAnimator->Play(finalRewardString);
    co_await Seconds(finalRewardAnimator->GetClipLength(finalRewardString));

    const std::vector<RewardData> converted = InScene<ChestUnlockView>().newRewardData;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const Ref<RewardCard> card = rewardCardList.at(i);
        // A differing id marks a duplicate that became currency. Such cards turn one after
        // another, so two of them add half a second after the clip.
        if (card->rewardData.GetId() == converted[i].GetId())
            continue;
        duplicateNote->SetActive(true);
        card->HideAnimation();
        co_await Seconds(kHalfTurnTime);
        card->SetRewardCard(converted[i]);
        Sounds().PlaySfx(SFXType::Star);
    }
}

}  // namespace Zuvo::Dadova::ChestSystem
