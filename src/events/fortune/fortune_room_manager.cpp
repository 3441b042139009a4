/*
 * Holds the room's rules, its stored record and the state of the run under way. LoadTuning has to
 * fill the dataset list before Init, which loads the record, points activeDataset into that list
 * and settles whatever run the last session left. Entries, ads and rewards then work on the record
 * and the public run fields; some methods save the record and others leave that to the caller. A
 * run's winnings and its joker flag live apart from the record, under two keys of their own.
 */
#include "events/fortune/fortune_room_manager.h"

#include <algorithm>
#include <numeric>

#include "core/lookup.h"
#include "core/stored_record.h"
#include "core/time/custom_timer.h"
#include "core/tuning.h"
#include "engine/core/random.h"
#include "events/countdown.h"
#include "events/fortune/hot_congratulations_popup.h"
#include "screens/common/toast_massage_view.h"
#include "screens/loading/loading_manager.h"

namespace Zuvo::FortuneRoom {
namespace {

constexpr const char* kRunWinningsKey = "FortuneRoomRunWinnings";
constexpr const char* kRunAtJokerKey = "FortuneRoomRunAtJoker";

struct Tuning {
    // An empty dataset list would make LoadLocalData take a remainder by zero.
    std::string FindFault() const {
        if (datasets.empty() || costToRetry.costDataList.empty() || costToContinue.costDataList.empty())
            return "datasets, costToRetry and costToContinue each need an entry";
        return coinPouchMultiplier > 0 && premiumRewardMultiply > 0 ? "" : "the multipliers must be positive";
    }

    std::vector<std::string> datasets;
    CostSO costToRetry, costToContinue;
    int adsPerDay = 0, minLevel = 0, maxLevel = 0, coinPouchMultiplier = 0, premiumRewardMultiply = 0;
};
BOOST_DESCRIBE_STRUCT(Tuning, (),
                      (datasets, costToRetry, costToContinue, adsPerDay, minLevel, maxLevel,
                       coinPouchMultiplier, premiumRewardMultiply))

// A day ends at midnight on the trusted clock, which runs in the zone recorded on first use, so setting the
// device's calendar neither gives nor takes a day.
// The room is entered and paid for only once server time has arrived, so what ends a day there has the clock.
DateTime GetNextMidnight() {
    // value() throws while the trusted clock is unset. At 18:30 on the 4th the result is 00:00 on
    // the 5th.
    return CustomTimer::GetCurrentTime().value().GetDate().AddDays(1);
}

// A stored end can never lie beyond the coming midnight; one that does was set from a calendar that ran
// ahead. Without the trusted clock no end has come.
std::optional<DateTime> GetDayEnd(const std::string& stored) {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    if (!now)
        return std::nullopt;
    return std::min(DateTime::Parse(stored).value_or(DateTime()), now->GetDate().AddDays(1));
}

}  // namespace

// A negative dataSetIndex would survive the remainder in LoadLocalData, since -1 % 3 is -1, and
// would point before the first dataset.
std::string FortuneRoomLocalData::FindFault() const {
    if (!DateTime::Parse(nextFreeTime) || !DateTime::Parse(nextAdTime))
        return "a time does not parse";
    return costToRetryIndex < 0 || dataSetIndex < 0 || totalAdWatched < 0 ? "a count is negative" : "";
}

// Appends to the list without clearing it, so a second call would double the datasets and could
// move the one that activeDataset points to.
void FortuneRoomManager::LoadTuning() {
    const auto tuning = Zuvo::LoadTuning<Tuning>("events/fortune_room.json");
    for (const std::string& file : tuning.datasets) {
        _hotPlateLevelsSOList.push_back(Zuvo::LoadTuning<HotPlateLevelsSO>(file));
        if (_hotPlateLevelsSOList.back().GetTotalLevels() != _hotPlateLevelsSOList.front().GetTotalLevels())
            throw Json::Error("data/" + file + ": levelList: every dataset needs the same number of rounds");
    }
    _costToRetrySO = tuning.costToRetry;
    _costToContinueSO = tuning.costToContinue;
    adsPerDay = tuning.adsPerDay;
    minLevel = tuning.minLevel;
    maxLevel = tuning.maxLevel;
    coinPouchMultiplier = tuning.coinPouchMultiplier;
    _premiumRewardMultiply = tuning.premiumRewardMultiply;
}

// The views are new with every load of "Home", so they prepare themselves when the room first opens.
void FortuneRoomManager::Init() {
    LoadLocalData();
    SettleRunAtLaunch();
}

// The game was closed on the payout popup of a finished run, or in the middle of a run.
void FortuneRoomManager::SettleRunAtLaunch() {
    // A notice set here gives way to one set below, when an unfinished run is owed as well.
    if (!HotCongratulationsPopup::Payout().Pay().empty())
        _launchNotice = "Fortune winnings paid";
    // The joker flag is cleared even when nothing is owed, so that it cannot carry over to a later
    // run.
    if (!RunWinnings().IsOwed())
        return ForgetRun();
    // Here ForgetRun drops the winnings without paying them.
    if (Prefs().GetInt(kRunAtJokerKey) != 0) {
        _launchNotice = "Fortune run lost at joker";
        return ForgetRun();
    }
    // Has to come before ForgetRun, which empties the same ledger.
    RunWinnings().Pay();
    _launchNotice = "Fortune run paid after close";
    ForgetRun();
}

void FortuneRoomManager::OnStart() {
    if (!_launchNotice.empty())
        StartTask(TellAtLaunch());
}

// Once the loader has gone, so that the player sees it.
Task FortuneRoomManager::TellAtLaunch() {
    while (!InLoading<Dadova::LoadingManager>().IsDone())
        co_await NextFrame();
    // The notice is taken only once a toast has been found, and taking it leaves it empty.
    if (const auto toast = FindObjectFromLibrary<Dadova::ToastMassageView>())
        toast->ShowView(std::exchange(_launchNotice, ""));
}

const Dadova::OwedRewards& FortuneRoomManager::RunWinnings() {
    static const Dadova::OwedRewards winnings(kRunWinningsKey);
    return winnings;
}

// Turns the item into an amount of gems or coins and adds it to what the run is owed. It reads
// activeLevel, so it has to run before the round moves on.
void FortuneRoomManager::KeepWinning(const ItemData& item) {
    const bool isGem = std::ranges::count(_gemItemIds, item.itemId) > 0;
    int amount = item.quantity;
    if (IsRewardContainer(item.itemId)) {
        // Worth what its own round offers, as the payout opens it.
        const ItemData* row = activeDataset->GetItemByItemId(activeLevel, item.itemId);
        const int step = isGem ? 1 : coinPouchMultiplier;
        // The + 1 lets maxValue itself be drawn. The drawn value is rounded first and then
        // multiplied, so two pouches whose draw rounds to 150 add 300. A pouch that the round does
        // not list adds nothing.
        amount = row ? item.quantity *
                           HotCongratulationsPopup::Round(Random::Int(row->minValue, row->maxValue + 1), step)
                     : 0;
    }
    std::vector<Dadova::RewardData> won = RunWinnings().Find();
    const std::string& currency = isGem ? Dadova::kGem : Dadova::kCoin;
    // One entry for each currency: with 200 coins kept, a win of 50 makes that entry 250 rather
    // than adding a second.
    const auto kept = std::ranges::find(won, currency, &Dadova::RewardData::GetId);
    if (kept == won.end())
        won.push_back(Dadova::RewardData::Of(currency, amount));
    else
        kept->Quantity += amount;
    // The whole list is written back, with the currency that this pick did not touch.
    RunWinnings().Owe(won);
}

void FortuneRoomManager::KeepAtJoker(bool isAtJoker) const {
    Prefs().SetInt(kRunAtJokerKey, isAtJoker ? 1 : 0);
}

// Pays nothing, so whatever is still due has to be paid or handed to the payout first.
void FortuneRoomManager::ForgetRun() const {
    RunWinnings().Owe({});
    Prefs().DeleteKey(kRunAtJokerKey);
}

void FortuneRoomManager::LoadLocalData() {
    // A first visit waits for nothing.
    const std::string now = CustomTimer::GetCurrentTime().value_or(DateTime()).ToString();
    _localData = LoadStoredRecord<FortuneRoomLocalData>(_prefsDataKey)
                     .value_or(FortuneRoomLocalData{.nextFreeTime = now, .nextAdTime = now});
    // The stored index may come from a longer list of datasets: 4 with three datasets becomes 1.
    _localData.dataSetIndex %= static_cast<int>(_hotPlateLevelsSOList.size());
    activeDataset = &_hotPlateLevelsSOList[_localData.dataSetIndex];
    // Stores a first record, or an index that was just wrapped.
    SaveLocalData();
}

void FortuneRoomManager::SaveLocalData() const {
    Prefs().SetString(_prefsDataKey, Utility::SerializePlainRecord(_localData));
}

// Takes the stored index for this run and leaves the following one for the next. With three
// datasets and index 2, the run plays the last dataset and the index returns to 0.
void FortuneRoomManager::SetDataSet() {
    activeDataset = &_hotPlateLevelsSOList[_localData.dataSetIndex];
    _localData.dataSetIndex = (_localData.dataSetIndex + 1) % static_cast<int>(_hotPlateLevelsSOList.size());
}

// Until server time has arrived no day can be told from the next.
bool FortuneRoomManager::IsFortuneRoomAvailable() const {
    return CustomTimer::HasReached(GetNextFreeTime());
}

// Before server time has arrived, the end as stored.
DateTime FortuneRoomManager::GetNextFreeTime() const {
    return GetDayEnd(_localData.nextFreeTime).value_or(_localData.GetNextFreeTime());
}

std::optional<TimeSpan> FortuneRoomManager::GetTimeToFreeEntry() const {
    return GetTimeLeft(GetNextFreeTime());
}

// A paid run leaves the free entry's time alone. The flag is read here, so a caller that clears it
// for the run has to do so afterwards.
void FortuneRoomManager::SetNextFreeTime() {
    if (!_localData.isPremiumOn)
        _localData.nextFreeTime = GetNextMidnight().ToString();
}

void FortuneRoomManager::ResetPaidEntries() {
    _localData.costToRetryIndex = 0;
    SaveLocalData();
}

// The count starts afresh only when the limit had been reached and the stored day end has passed,
// because nextAdTime is written only at the limit. With a limit of 3, a stored 2 stays 2, and a
// stored 3 becomes 0 after midnight. The record itself is not changed here.
int FortuneRoomManager::GetAdsWatchedToday() const {
    const std::optional<DateTime> dayEnd = GetDayEnd(_localData.nextAdTime);
    const bool isNewDay =
        _localData.totalAdWatched >= adsPerDay && dayEnd && CustomTimer::HasReached(*dayEnd);
    return isNewDay ? 0 : _localData.totalAdWatched;
}

bool FortuneRoomManager::IsAdOffered() const {
    return activeLevel >= minLevel && activeLevel <= maxLevel && GetAdsWatchedToday() < adsPerDay;
}

// Counts on from GetAdsWatchedToday rather than from the stored number, so with a limit of 3 the
// first ad after a full day stores 1 and not 4.
void FortuneRoomManager::CountWatchedAd() {
    _localData.totalAdWatched = GetAdsWatchedToday() + 1;
    if (_localData.totalAdWatched >= adsPerDay)
        _localData.nextAdTime = GetNextMidnight().ToString();
    SaveLocalData();
}

// A pouch counts as one here, and its contents are drawn in KeepWinning. The premium factor comes
// after the draw: with a factor of 2, a row from 10 to 20 gives even numbers from 20 to 40, and a
// pouch gives 2.
int FortuneRoomManager::GetRewardQunatity(const ItemData& itemData) const {
    const int quantity =
        IsRewardContainer(itemData.itemId) ? 1 : Random::Int(itemData.minValue, itemData.maxValue + 1);
    return gameMode == HotplateGameMode::Preminum ? quantity * _premiumRewardMultiply : quantity;
}

bool FortuneRoomManager::IsRewardContainer(const ComponentId& itemId) const {
    return std::ranges::count(_pouchItemIds, itemId) > 0;
}

int FortuneRoomManager::HasRewardDataExist(const ComponentId& rewardId) const {
    const auto found = std::ranges::find(collectedRewardList, rewardId, &RewardDetails::componentId);
    return found == collectedRewardList.end() ? -1 : static_cast<int>(found - collectedRewardList.begin());
}

// Does not look for an earlier entry. A second one for the same item would stay hidden, as
// HasRewardDataExist stops at the first, so repeated items go through UpdateRewardData.
void FortuneRoomManager::AddRewardData(const ItemData& item) {
    collectedRewardList.push_back({item.itemId, {activeLevel}, {item.quantity}});
}

void FortuneRoomManager::UpdateRewardData(const ItemData& item) {
    const int index = HasRewardDataExist(item.itemId);
    if (index < 0)
        return AddRewardData(item);
    // Both lists grow together, so one index gives a round and the quantity won in it.
    collectedRewardList[index].levelNumberList.push_back(activeLevel);
    collectedRewardList[index].quantityList.push_back(item.quantity);
}

int FortuneRoomManager::GetTotalQuantity(const ItemData& item) const {
    const int index = HasRewardDataExist(item.itemId);
    return index < 0 ? 0 : GetTotalQuantity(collectedRewardList[index].quantityList);
}

int FortuneRoomManager::GetTotalQuantity(const std::vector<int>& quantityList) {
    return std::accumulate(quantityList.begin(), quantityList.end(), 0);
}

// Takes the first round beyond the given one, so the list has to be in ascending order. With
// jackpots at 5, 10 and 15, round 5 gives 10 and round 15 gives -1.
int FortuneRoomManager::GetNextJackpotRound(int activeRound) const {
    for (const int round : activeDataset->GetJackpotRoundList()) {
        if (round > activeRound)
            return round;
    }
    return -1;
}

}  // namespace Zuvo::FortuneRoom
