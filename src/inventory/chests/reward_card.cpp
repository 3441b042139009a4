/*
 * Fills in one card of the chest reveal from a reward and plays its show and hide clips.
 * SetRewardCard asks the collection whether the reward's id is a face of a dice or of a token, and
 * picks paper, name and images by the answer. For a face it goes on to ShowSetProgress, which
 * compares the card with the reveal's list of converted rewards.
 */
#include "inventory/chests/reward_card.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/collection/collection_handler.h"

namespace Zuvo::Dadova::ChestSystem {

void RewardCard::SetRewardCard(const RewardData& reward) {
    using namespace CollectionSystem;
    const auto& collection = InHome<CollectionHandler>();
    const std::string& rewardId = reward.GetId();
    const DiceData* dice = collection.GetDiceOfFace(rewardId);
    const TokenData* token = collection.GetTokenOfFace(rewardId);
    const Sprite picture = Wallet().rewardSpriteDataSO.GetSprite(rewardId);

    // Stored before ShowSetProgress runs, since that looks this reward's type up in the converted
    // list.
    rewardData = reward;
    // Dice is tested first, then token, then gem; whatever is left gets the coin paper.
    _paper->SetSprite(dice ? dicePaper : token ? tokenPaper : rewardId == kGem ? gemPaper : coinPaper);
    _rewardName->SetTerm(dice ? dice->name : token ? token->name : rewardId);
    _rewardValue->SetNumber(reward.Quantity);
    _rewardImage->SetSprite(dice ? dice->sprite : picture);
    // For a dice the main image shows the dice itself, so the face's picture goes here; otherwise
    // this image gets an empty sprite.
    _faceImage->SetSprite(dice ? picture : Sprite());
    _tokenBase->GetNode().SetActive(token);
    _newMark->SetActive(false);

    if (dice)
        ShowSetProgress(collection._diceHandler->GetFoundFacesCount(dice->diceId), DiceHandler::kFaces);
    if (token) {
        const TokenHandler& tokens = *collection._tokenHandler;
        _tokenBase->SetSprite(
            tokens.GetBaseSprite(tokens.GetFacesSO().GetFaceDetailsByFaceId(rewardId)->colorId));
        ShowSetProgress(tokens.GetFoundFacesCount(token->tokenId), TokenHandler::kFaces);
    }
}

void RewardCard::ShowSetProgress(int found, int total) {
    // A duplicate is missing from the converted list.
    const std::vector<RewardData>& kept = InScene<ChestUnlockView>().newRewardData;
    _newMark->SetActive(std::ranges::count(kept, rewardData.RewardType, &RewardData::RewardType) > 0);
    _newText->SetTerm(found == total ? "Card complete" : "Card new");
    _setProgress->SetText(fmt::format("{} / {}", found, total));
}

void RewardCard::ShowAnimation() {
    animator->Play(showAnimationClip);
}

void RewardCard::HideAnimation() {
    animator->Play(hideAnimationClip);
}

float RewardCard::GetAnimationLength() const {
    // The length of the hide clip, which UnlockChest waits out before it switches the card off.
    return animator->GetClipLength(hideAnimationClip);
}

}  // namespace Zuvo::Dadova::ChestSystem
