#pragma once

#include "core/wallet/reward_data.h"
#include "inventory/chests/chest_type.h"

namespace Zuvo::Dadova::ChestSystem {

class RewardCard;

// The big chest of the reveal, which deals one card for each tap.
class UnlockChest : public CustomBehaviour {
public:
    ChestType chestType = ChestType::None;
    Template<RewardCard> rewardCard;
    Ref<Node> startPosition;
    Ref<Animator> animator;
    // Played at every tap.
    std::string clip;
    Ref<Particles> blastEffect;
    Ref<Particles> chestEffect;
    Ref<Node> totalCardsBadge;
    Ref<Text> TotalCardsText;
    Ref<Button> _button;
    // The chest with its light, which gives way to the final view.
    Ref<Node> stage;

    void DisableChest();
    void EnableChest();
    void OnUnlockedChestClick();
    void SpawnCard();
    void ShowAllCard();
    void SetRemainingItemCountText(int count);
    void OnAllRewardClaimed();
    void OnLastRewardClaim();

private:
    void SendLastCardOut();
    static Task CardOut(Ref<RewardCard> card);

    std::vector<RewardData> rewardData;
    std::vector<Ref<RewardCard>> rewardCardList;
    // The taps handled so far.
    int i = 0;
    int totalCards = 0;
};

}  // namespace Zuvo::Dadova::ChestSystem
