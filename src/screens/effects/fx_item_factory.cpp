/*
 * Starts the effects for rewards gained, spent or collected, and keeps the counters in step with
 * them. The collect and reduction effects are new instances under this node, while item flights
 * share one RewardCollectionAnimation. Counter changes go two ways: GetEndTransform sets a holder
 * back at once, and PlayRewardValueAnimation announces a new value through UIRewardUpdater.
 */
#include "screens/effects/fx_item_factory.h"

#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "screens/effects/currency_collect_animation.h"
#include "screens/effects/currency_reduction_animation.h"
#include "screens/effects/reward_collection_animation.h"
#include "screens/top_bar/ui_holders.h"
#include "screens/top_bar/ui_reward_updater.h"

namespace Zuvo {

using namespace Dadova;

namespace {

constexpr double kSpendTime = 0.5;

// Shows the balance as it was before the reward and returns the node to fly to. With 120 coins in
// the wallet after a reward of 20, the counter goes back to 100.
template <class Holder>
Node& Rewind(void (Holder::*setValue)(int), const RewardData& reward) {
    Holder& holder = InScene<Holder>();
    (holder.*setValue)(Wallet().GetRewardValue(reward.GetId()) - reward.Quantity);
    return *holder.currencyImageTransform;
}

}  // namespace

void FxItemFactory::PlayCurrencyCollectAnimation(const RewardData& reward, Vec2 itemPosition, int objectCount,
                                                 float spreadValue, Action action) {
    CurrencyCollectAnimation& effect = Instantiate(_currencyCollectAnimationTemplate, GetNode());
    // The wallet is read when the picture lands, not now, so the counter ends on the balance of
    // that moment, including changes made during the flight.
    const Action onLanded = Guard(*this, [this, id = reward.RewardType, action] {
        if (action)
            action();
        PlayRewardValueAnimation(id, Wallet().GetRewardValue(id.stringId));
    });
    effect.PlayCollectAnimation(reward.GetId(), itemPosition, GetEndTransform(reward), onLanded, objectCount,
                                spreadValue);
}

Node& FxItemFactory::GetEndTransform(const RewardData& reward) {
    if (reward.GetId() == kCoin)
        return Rewind(&CoinUIHolder::SetCoinValueTempForAnim, reward);
    if (reward.GetId() == kGem)
        return Rewind(&GemUiHolder::SetGemValueTempForAnim, reward);
    if (reward.GetId() == kXp)
        return Rewind(&StarUIHolder::SetStarValueTempForAnim, reward);
    // A reward without a counter here rewinds nothing, and its pictures head for this node.
    return GetNode();
}

void FxItemFactory::PlayCurrencyReductionAnimation(const RewardData& itemId, Vec2 startPosition,
                                                   const Node& endPosition, Action action,
                                                   float itemRotation) {
    CurrencyReductionAnimation& effect = Instantiate(_currencyReductionAnimationTemplate, GetNode());
    // The action runs once, from here and on real time, so the effect does not get it.
    effect.PlayReductionAnimation(itemId, startPosition, endPosition, {}, itemRotation);
    effect.StartFlights();
    // The amount is subtracted for display because the wallet still holds it: 120 with a spend of
    // 20 announces 100. A caller that had already charged the wallet would see the spend taken off
    // twice.
    PlayRewardValueAnimation(itemId.RewardType, Wallet().GetRewardValue(itemId.GetId()) - itemId.Quantity);
    StartTask(WaitAndCall(std::move(action)));
}

Task FxItemFactory::WaitAndCall(Action action) {
    // A fixed wait, independent of the effect's own _animationTime.
    co_await RealSeconds(kSpendTime);
    if (action)
        action();
}

void FxItemFactory::PlayRewardValueAnimation(const ComponentId& itemId, int newValue) {
    InScene<UIRewardUpdater>().RaiseOnRewardChangeAction(itemId.stringId, newValue);
}

void FxItemFactory::PlayRewardCollectionAnimation(const RewardData& rewardData, const Node& itemTransform,
                                                  Action action) {
    _rewardCollectionAnimationTemplate->PlayRewardCollectionAnimation(
        rewardData, itemTransform.GetWorldPosition(), _collectionTab->GetWorldPosition(), std::move(action));
}

}  // namespace Zuvo
