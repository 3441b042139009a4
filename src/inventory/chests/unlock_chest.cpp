/*
 * Deals the rewards of an opened chest one card per tap, then shows the final view, then cleans
 * up. EnableChest has to run first, as it copies the reward list from ChestUnlockView and sets the
 * count of cards left. The tap counter i decides what a tap does, and OnLastRewardClaim sets it
 * back to zero for the next chest.
 */
#include "inventory/chests/unlock_chest.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "inventory/chests/chest_system_view.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/chests/final_reward_view.h"
#include "inventory/chests/reward_card.h"

namespace Zuvo::Dadova::ChestSystem {

void UnlockChest::DisableChest() {
    _button->SetInteractable(false);
    stage->SetActive(true);
    SetRemainingItemCountText(0);
}

void UnlockChest::EnableChest() {
    _button->SetInteractable(true);
    rewardData = InScene<ChestUnlockView>().rewardData;
    totalCards = static_cast<int>(rewardData.size());
    SetRemainingItemCountText(totalCards);
    chestEffect->Play();
}

// With 3 rewards, the taps at i = 0, 1 and 2 deal cards, i = 3 shows the final view and i = 4
// closes the reveal. The closing branch returns before ++i, so the reset to 0 stands. With no
// rewards the first tap goes straight to the final view.
void UnlockChest::OnUnlockedChestClick() {
    const auto count = std::ssize(rewardData);
    if (i > count) {
        Sounds().StopSfx(SFXType::Chest);
        return OnLastRewardClaim();
    }
    animator->Play(clip);
    blastEffect->Play();
    if (i == count) {
        OnAllRewardClaimed();
    } else {
        Sounds().PlaySfx(SFXType::Popup);
        SpawnCard();
        SetRemainingItemCountText(--totalCards);
    }
    ++i;
}

void UnlockChest::SpawnCard() {
    // Must come before the new card is added, since it sends out the card at the back of the list.
    SendLastCardOut();
    RewardCard& card = Instantiate(rewardCard, *startPosition);
    rewardCardList.emplace_back(card);
    card.SetRewardCard(rewardData.at(i));
    card.ShowAnimation();
}

void UnlockChest::SendLastCardOut() {
    if (!rewardCardList.empty())
        StartTask(CardOut(rewardCardList.back()));
}

Task UnlockChest::CardOut(Ref<RewardCard> card) {
    card->HideAnimation();
    co_await Seconds(card->GetAnimationLength());
    // Switched off but not destroyed, so that ShowAllCard can bring it back.
    card->GetNode().SetActive(false);
}

void UnlockChest::ShowAllCard() {
    for (const Ref<RewardCard>& card : rewardCardList)
        card->GetNode().SetActive(true);
}

void UnlockChest::SetRemainingItemCountText(int count) {
    totalCardsBadge->SetActive(count > 0);
    TotalCardsText->SetNumber(count);
}

void UnlockChest::OnAllRewardClaimed() {
    SendLastCardOut();
    auto& finalView = InScene<FinalRewardView>();
    finalView.ShowView(rewardData);
    finalView.PlayAnimation();
    chestEffect->Stop();
    stage->SetActive(false);
}

void UnlockChest::OnLastRewardClaim() {
    auto& reveal = InScene<ChestUnlockView>();
    reveal.rewardData.clear();
    reveal.HideView();
    InScene<FinalRewardView>().HideView();
    GetNode().SetActive(false);

    for (const Ref<RewardCard>& card : rewardCardList)
        Destroy(card.Get());
    rewardCardList.clear();
    rewardData.clear();
    i = totalCards = 0;
    InScene<ChestSystemView>().StartRewardAnimation();
}

}  // namespace Zuvo::Dadova::ChestSystem
