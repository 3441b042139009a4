/*
 * Holds the wallet's counts in memory and writes a family's whole map to its preference key at
 * every change. Init fills the map from the stored text or the starting contents and claims the
 * family's ids in the shared handler map. Adding and subtracting both end in SetRewardById, which
 * changes the count, calls the OnCountChanged hook and then saves.
 */
#include "core/wallet/data_handlers.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/stored_record.h"

namespace Zuvo::Dadova {

namespace {

// A count stops at its limits, so that a fortune never turns into a debt.
int Saturate(std::int64_t count) {
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void BaseDataHandler::SaveData(const std::string& text) {
    Prefs().SetString(dataHandlerPrefsKey, text);
}

std::string BaseDataHandler::GetData() {
    return Prefs().GetString(dataHandlerPrefsKey, defaultString);
}

void CountDataHandler::AddRewardById(const std::string& id, int amount) {
    // The sum is made in 64 bits before it is cut to int: 2,147,483,000 + 1,000 gives
    // 2,147,483,647 and does not wrap.
    SetRewardById(id, Saturate(std::int64_t{GetRewardValue(id)} + amount));
}

void CountDataHandler::SubtractRewardById(const std::string& id, int amount) {
    SetRewardById(id, Saturate(std::int64_t{GetRewardValue(id)} - amount));
}

void CountDataHandler::SetRewardById(const std::string& id, int count) {
    RewardItemData& item = _rewardItemDataDict.At(id);
    item.value = count;
    // Listeners run before the save, so what they read from the preferences is still the old text,
    // while GetRewardValue already gives the new count.
    OnCountChanged(item);
    SaveData(Utility::SerializeObject(_rewardItemDataDict));
}

void CountDataHandler::AddDelegate(const std::string& id, Listener<int> listener) {
    if (KeepsListeners())
        _rewardItemDataDict.At(id).AddDelegate(std::move(listener));
}

void CountDataHandler::RemoveDelegate(const std::string& id, const Listener<int>& listener) {
    _rewardItemDataDict.At(id).RemoveDelegate(listener);
}

void CountDataHandler::Raise(const std::string& id, int value) {
    _rewardItemDataDict.At(id).Raise(value);
}

bool CountDataHandler::LoadStoredCounts() {
    const auto stored = LoadStoredRecord<OrderedMap<RewardItemData>>(dataHandlerPrefsKey);
    if (!stored)
        return false;
    // An id that this build does not know keeps its count, for a build that does.
    for (const auto& [id, item] : *stored)
        _rewardItemDataDict[id].value = item.value;
    return true;
}

void PlayerDataHandler::GetJson() {
    defaultString = Utility::SerializeObject(defaultRewardDataList);
}

void PlayerDataHandler::Init(DataHandlerMap& handlers) {
    LoadStoredCounts();
    // Runs after the stored counts are in, and fills just the ids that they lack. A stored zero
    // therefore stays zero, and a currency added later still gets its starting amount.
    for (const RewardData& start : Utility::DeserializeObject<std::vector<RewardData>>(defaultString)) {
        if (!_rewardItemDataDict.Find(start.GetId()))
            _rewardItemDataDict[start.GetId()].value = start.Quantity;
    }
    for (const std::string& id : {kCoin, kGem, kXp, std::string("None")})
        handlers.try_emplace(id, this);
}

void PlayerDataHandler::SubtractRewardById(const std::string& id, int amount) {
    // The spend events go out once the new count is saved. XP has none.
    CountDataHandler::SubtractRewardById(id, amount);
    if (id == kCoin)
        EventManager::RaiseOnCoinSpend(amount);
    else if (id == kGem)
        EventManager::RaiseOnGemSpend(amount);
}

void CatalogueDataHandler::GetJson() {
    defaultString = Utility::SerializeObject(rewardItemDatas);
}

void CatalogueDataHandler::Init(DataHandlerMap& handlers) {
    for (const std::string& id : GetCatalogueIds()) {
        // This check has to come before LoadStoredCounts, which adds entries of its own that would
        // look like repeated ids.
        if (_rewardItemDataDict.Find(id))
            throw std::invalid_argument("The id '" + id + "' is listed twice");
        _rewardItemDataDict[id] = RewardItemData(0);
        handlers.try_emplace(id, this);
    }
    // Stored counts replace the starting contents as a whole: a catalogue item missing from them
    // stays at the zero set above.
    if (LoadStoredCounts())
        return;
    for (const auto& start : Utility::DeserializeObject<std::vector<CurrentCardFacesDetails>>(defaultString))
        _rewardItemDataDict.At(start.faceId.stringId).value = start.totalFace;
}

}  // namespace Zuvo::Dadova
