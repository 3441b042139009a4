/*
 * Turns what a run won into plain coins and gems, records the sum as owed, and credits it when the
 * player collects. ShowView needs collectedRewardDataList filled beforehand; it fixes all amounts,
 * and ConvertPouchCO then merely reveals them chip by chip. The collected list, _rewardsList and
 * the chips run in parallel, so one index means the same reward in all three. Collecting is locked
 * during the reveal and again once the payout starts.
 */
#include "events/fortune/hot_congratulations_popup.h"

#include "core/wallet/data_manager.h"
#include "core/wallet/owed_rewards.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "events/counters.h"
#include "events/fortune/fortune_room_view.h"
#include "screens/common/open_view.h"
#include "screens/effects/fx_item_factory.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::FortuneRoom {
namespace {

using namespace Dadova;

constexpr float kPouchSeconds = 0.5f;
constexpr float kPayoutSeconds = 2;

}  // namespace

const OwedRewards& HotCongratulationsPopup::Payout() {
    static const OwedRewards payout(kPayoutKey);
    return payout;
}

// The pouches are opened at once and what the run won is kept before any of it shows, so that a kill on the
// popup loses nothing: the next launch pays it.
void HotCongratulationsPopup::ShowView() {
    BaseView::ShowView();
    Counters::ShowCoinsAndGemsAbove();
    Sounds().StopMusic(MusicType::HotplateBackground);
    GenerateRewards();
    _rewardsList.clear();
    for (const RewardDetails& entry : collectedRewardDataList)
        _rewardsList.push_back(OpenPouches(entry));
    // Whatever is still owed from before is paid first, and only then is this run's win recorded.
    Payout().Pay();
    Payout().Owe(_rewardsList);
    // The order matters: the run is forgotten only after its winnings are recorded as owed.
    Room().ForgetRun();
    StartTask(ConvertPouchCO());
}

// A pouch is rolled here, once, so the amount revealed later is the very amount that was recorded
// as owed.
RewardData HotCongratulationsPopup::OpenPouches(const RewardDetails& entry) const {
    const std::string& currency = ConvertRewardIdToCurrencyType(entry.componentId);
    if (!Room().IsRewardContainer(entry.componentId))
        return RewardData::Of(currency, FortuneRoomManager::GetTotalQuantity(entry.quantityList));
    return RewardData::Of(currency, entry.componentId == _hpCoinPouch ? ConvertCoinsPouchToCoinsReward(entry)
                                                                      : ConvertGemsPouchToGemsReward(entry));
}

Task HotCongratulationsPopup::ConvertPouchCO() {
    SetCanCollect(false);
    for (std::size_t i = 0; i < collectedRewardDataList.size(); ++i) {
        // Other chips already show their final quantity, so they are passed over without a wait.
        if (!Room().IsRewardContainer(collectedRewardDataList[i].componentId))
            continue;
        _hotRewardList[i]->ShowRewardAnimation();
        co_await Seconds(kPouchSeconds);
        const RewardData& reward = _rewardsList[i];
        _hotRewardList[i]->SetRewardData(GetItemSprite(reward.GetId() == kGem ? _hpGems : _hpCoin),
                                         std::to_string(reward.Quantity));
    }
    SetCanCollect(true);
}

// Coins come in round sums.
int HotCongratulationsPopup::ConvertCoinsPouchToCoinsReward(const RewardDetails& pouches) const {
    return GetPouchValue(pouches, Room().coinPouchMultiplier);
}

int HotCongratulationsPopup::ConvertGemsPouchToGemsReward(const RewardDetails& pouches) const {
    return GetPouchValue(pouches, 1);
}

// Each pouch is worth what its own round offered.
int HotCongratulationsPopup::GetPouchValue(const RewardDetails& pouches, int step) const {
    const FortuneRoomManager& room = Room();
    int total = 0;
    for (std::size_t i = 0; i < pouches.quantityList.size(); ++i) {
        // The two lists must be equally long, and each round listed must hold this pouch, because
        // the row is dereferenced without a check.
        const ItemData& row =
            *room.activeDataset->GetItemByItemId(pouches.levelNumberList[i], pouches.componentId);
        // The + 1 makes maxValue itself possible. There is one roll for each entry, shared by all
        // pouches of that entry: quantities 1 and 2 with rolls 120 and 260 and a step of 50 give
        // 100 + 2 * 250 = 600.
        total += pouches.quantityList[i] * Round(Random::Int(row.minValue, row.maxValue + 1), step);
    }
    return total;
}

// With a step of 50, 125 leaves a rest of 25 and goes down to 100, while 126 leaves 26 and goes up
// to 150. A step of 1 changes nothing; the step must not be 0.
int HotCongratulationsPopup::Round(int value, int step) {
    const int rest = value % step;
    return value - rest + (2 * rest > step ? step : 0);
}

const std::string& HotCongratulationsPopup::ConvertRewardIdToCurrencyType(const ComponentId& itemId) const {
    return itemId == _hpGems || itemId == _hpGemPouch ? kGem : kCoin;
}

void HotCongratulationsPopup::OnCollectButtonClick() {
    // The back button comes here too, so it is ignored as well while the pouches turn.
    if (!_canCollectReward)
        return;
    PlayClick();
    ShowRewardAnimation();
    Sounds().SwitchMusic(MusicType::HomeBackground);
}

// Everything is credited in one frame, so that closing the game during the flight loses nothing.
Task HotCongratulationsPopup::RewardAnimiationCO() {
    SetCanCollect(false);
    Payout().Pay();
    PlayRewardAnimation(kCoin);
    PlayRewardAnimation(kGem);
    // Cleared only now because both calls above read the list.
    _rewardsList.clear();
    co_await Seconds(kPayoutSeconds);
    // The row must be empty before the next ShowView, which appends chips; leftovers would shift
    // the indexes.
    ClearRewards();
    HideView();
    InScene<FortuneRoomView>().EndRun();
}

// Flies the sum of the currency's rewards in from the last of their chips.
void HotCongratulationsPopup::PlayRewardAnimation(const std::string& currency) {
    int total = 0;
    Vec2 start{};
    for (std::size_t i = 0; i < _rewardsList.size(); ++i) {
        const RewardData& reward = _rewardsList[i];
        if (reward.GetId() != currency)
            continue;
        InLoading<Analytics::AnalyticsManager>().NodeBaseSourceResourceEvent(
            currency, reward.Quantity, Analytics::ResourceLocation::HotPlate, "Reward");
        total += reward.Quantity;
        start = _hotRewardList[i]->GetNode().GetWorldPosition();
    }
    // With nothing won in this currency, start was never set and no flight is played.
    if (total > 0)
        InScene<FxItemFactory>().PlayCurrencyCollectAnimation(RewardData::Of(currency, total), start);
}

void HotCongratulationsPopup::SetCanCollect(bool canCollect) {
    _canCollectReward = canCollect;
    _collectButton->SetInteractable(canCollect);
}

}  // namespace Zuvo::FortuneRoom
